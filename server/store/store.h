#pragma once

#include "store/database.h"
#include "store/vault.h"

#include <map>
#include <optional>

namespace mp::server {

// The data folder. Whatever a new folder lacks is made; one that holds a school must still hold its database, intact,
// and the password key that its students' passwords were stored under, or std::runtime_error says which file is at
// fault and what to do.
class Store
{
public:
    explicit Store(const QString& dataFolder);

    QString path(const QString& name) const { return folder + '/' + name; }
    // The real path of a file under media/ that can be served: a regular file, whose real path lies inside media/
    // too. Nothing for a link that leads out of it, or a pipe or device that would stall its reading.
    std::optional<QString> mediaFile(const QString& name) const;

    const QString folder;
    const Vault vault;
    const QString scramblerKey;
    Database db;
};

// What a first start makes in the data folder: the folder itself, and those above it, if they were missing; its files;
// media/ and outbox/. Unless the start is kept once it serves, all of that is removed again when this ends, after the
// store, so that a first start that fails, for any cause, leaves the folder as it found it, and the next starts anew.
class FirstStart
{
public:
    explicit FirstStart(const QString& dataFolder);
    FirstStart(const FirstStart&) = delete;
    ~FirstStart();

    void keep() { isKept = true; }

private:
    bool isFirst = false;
    bool isKept = false;
    QStringList missingFolders;                         // deepest first
    std::map<QString, std::optional<QByteArray>> files; // by path: what each held before, or none
};

} // namespace mp::server
