#include "store/store.h"

#include "store/private_files.h"
#include "store/schema.h"
#include "wire/secrets.h"

#include <QFile>
#include <stdexcept>

namespace mp::server {
namespace {

QString keptScramblerKey(const QString& path)
{
    const QString key = keptFile(path, [] {
                            return randomText(PasswordScrambler::keyLength, QLatin1String("0123456789")).toLatin1();
                        }).trimmed();
    if (!PasswordScrambler::isKey(key))
        throw std::runtime_error(path.toStdString() + " does not hold 56 digits");
    return key;
}

// SQLite would make the file readable by all; it gives its journal the permissions that it finds.
QString privateDatabase(const QString& path)
{
    if (!QFile::exists(path))
        writePrivateFile(path, {});
    return path;
}

} // namespace

Store::Store(const QString& dataFolder)
    : folder(privateFolder(dataFolder)), vault(path("password.key")),
      scramblerKey(keptScramblerKey(path("scrambler.key"))), db(privateDatabase(path("school.db")))
{
    createSchema(db);
    for (const char* name : {"outbox", "media", "media/videos", "media/presentations", "media/worksheets"})
        privateFolder(path(name));
}

} // namespace mp::server
