#pragma once

#include "store/database.h"
#include "store/vault.h"

namespace mp::server {

// The data folder. Whatever it lacks is made.
class Store
{
public:
    explicit Store(const QString& dataFolder);

    QString path(const QString& name) const { return folder + '/' + name; }

    const QString folder;
    const Vault vault;
    const QString scramblerKey;
    Database db;
};

} // namespace mp::server
