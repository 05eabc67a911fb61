#pragma once

#include "store/database.h"
#include "store/vault.h"

#include <optional>

namespace mp::server {

// The data folder. Whatever a new folder lacks is made; one that holds a school must still hold its database, intact,
// and the password key that its students' passwords were stored under, or std::runtime_error says which file is at
// fault and what to do.
class Store
{
public:
    // A first start that fails leaves nothing that it made, so that the next can start anew.
    explicit Store(const QString& dataFolder);

    QString path(const QString& name) const { return folder + '/' + name; }
    // The real path of a file under media/ that can be served: a regular file, whose real path lies inside media/
    // too. Nothing for a link that leads out of it, or a pipe or device that would stall its reading.
    std::optional<QString> mediaFile(const QString& name) const;

    const QString folder;
    const Vault vault;
    const QString scramblerKey;
    Database db;

private:
    Store(const QString& dataFolder, bool isFirstStart);
};

} // namespace mp::server
