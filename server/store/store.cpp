#include "store/store.h"

#include "store/private_files.h"
#include "store/schema.h"
#include "wire/secrets.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ranges>
#include <stdexcept>
#include <sys/stat.h>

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

// The files that hold a school's secrets, and whatever a first start makes beside them, files and then folders, each
// after those inside it.
constexpr const char* secrets[] = {"school.db", "password.key", "scrambler.key", "certificate.key"};
constexpr const char* madeAtFirst[] = {"school.db",    "school.db-wal", "school.db-shm",   "school.db-journal",
                                       "password.key", "scrambler.key", "certificate.key", "certificate.pem"};
constexpr const char* foldersMadeAtFirst[] = {"media/videos", "media/presentations", "media/worksheets", "media",
                                              "outbox"};

bool holdsSchool(const QString& dataFolder)
{
    const QDir folder(dataFolder);
    return std::ranges::any_of(secrets, [&](const char* name) { return QFileInfo(folder.filePath(name)).size() > 0; });
}

// A folder that holds any of a school's secrets has a school, and then neither its database nor its password key can
// be made anew: a new database would start an empty school in its place, and a new key would lock out every student.
QString intactFolder(const QString& dataFolder)
{
    const QDir folder(dataFolder);
    const auto holds = [&](const char* name) { return QFileInfo(folder.filePath(name)).size() > 0; };
    if (!holdsSchool(dataFolder))
        return dataFolder;
    for (const auto& [name, what] : {std::pair{"school.db", "database"}, std::pair{"password.key", "password key"}})
        if (!holds(name)) {
            const QString path = folder.filePath(name);
            throw std::runtime_error(QString("%1 is %2, but the folder holds a school's secrets, so its %3 cannot be "
                                             "made anew. Put the folder back from its backup, or give a new folder "
                                             "to start a new school.")
                                         .arg(path, QFile::exists(path) ? "empty" : "missing", what)
                                         .toStdString());
        }
    return dataFolder;
}

// SQLite would make the file readable by all; it gives its journal the permissions that it finds.
QString privateDatabase(const QString& path)
{
    if (!QFile::exists(path))
        writePrivateFile(path, {});
    return path;
}

// A page damaged in the middle of the file leaves the rest readable, so the school would be served and written to
// until something read that page.
void checkIntact(Database& db, const QString& path)
{
    QString found;
    try {
        found = db.value("PRAGMA quick_check").toString();
    } catch (const FileSizeLimit&) {
        throw;
    } catch (const std::runtime_error& error) {
        if (isDiskFull(path))
            throw std::runtime_error(QString("cannot read %1: no space left on device for its journal (%2). Make room "
                                             "on the disk and start again.")
                                         .arg(path, error.what())
                                         .toStdString());
        found = error.what();
    }
    if (found != "ok")
        throw std::runtime_error(QString("%1 is damaged (%2). Put the whole folder back from its backup.")
                                     .arg(path, found.remove("*** in database main ***").trimmed().section('\n', 0, 0))
                                     .toStdString());
}

// A database that can be read but not written would start, and then fail every sign-in.
void checkWritable(Database& db, const QString& path)
{
    try {
        Transaction trial(db);
        db.run("CREATE TABLE write_check (x)");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            QString("%1 cannot be written (%2). Let the user who runs the server write the file and "
                    "its folder, and make room on the disk if it is full.")
                .arg(path, QString(error.what()).section('\n', 0, 0))
                .toStdString());
    }
}

// A key of the right size but the wrong bytes is taken as it is; then every student's sign-in would fail.
void checkPasswordKey(Database& db, const Vault& vault, const QString& keyFile)
{
    const bool hasUsers =
        db.value("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'users'").toBool();
    const QVariant sealed =
        hasUsers ? db.value("SELECT password FROM users WHERE staff = 0 AND length(password) > 0 LIMIT 1") : QVariant();
    try {
        if (sealed.isValid())
            vault.open(sealed.toByteArray());
    } catch (const std::runtime_error&) {
        throw std::runtime_error(
            QString("%1 does not open the students' passwords in school.db: it is not the key that "
                    "they were stored under. Put the file back from the folder's backup.")
                .arg(keyFile)
                .toStdString());
    }
}

} // namespace

std::optional<QString> Store::mediaFile(const QString& name) const
{
    const QString media = QFileInfo(path("media")).canonicalFilePath();
    const QString real = QFileInfo(path("media/" + name)).canonicalFilePath();
    struct stat status {
    };
    if (media.isEmpty() || !real.startsWith(media + '/') || stat(QFile::encodeName(real), &status) != 0 ||
        !S_ISREG(status.st_mode))
        return std::nullopt;
    return real;
}

Store::Store(const QString& dataFolder)
try : folder(privateFolder(intactFolder(dataFolder))), vault(path("password.key")),
    scramblerKey(keptScramblerKey(path("scrambler.key"))), db(privateDatabase(path("school.db"))) {
    checkIntact(db, path("school.db"));
    checkWritable(db, path("school.db"));
    checkPasswordKey(db, vault, path("password.key"));
    createSchema(db);
    for (const char* name : foldersMadeAtFirst | std::views::reverse)
        privateFolder(path(name));
} catch (const FileSizeLimit& error) {
    throw std::runtime_error(error.what() + std::string(". Raise the limit, or lift it, and start again."));
} catch (const std::exception& error) {
    // SQLite tells of a full disk as an error of its input or output, which says nothing of what to do.
    if (isDiskFull(dataFolder) && !QString(error.what()).contains("space left on device", Qt::CaseInsensitive))
        throw std::runtime_error(QString("%1 is on a disk with no space left on device (%2). Make room on the disk "
                                         "and start again.")
                                     .arg(dataFolder, error.what())
                                     .toStdString());
    throw;
}

FirstStart::FirstStart(const QString& dataFolder) : isFirst(!holdsSchool(dataFolder))
{
    if (!isFirst)
        return;
    const QDir folder(dataFolder);
    for (const char* name : foldersMadeAtFirst)
        if (!QFileInfo::exists(folder.filePath(name)))
            missingFolders.append(folder.filePath(name));
    for (QString missing = folder.absolutePath(); !QFileInfo::exists(missing);
         missing = QFileInfo(missing).absolutePath())
        missingFolders.append(missing);
    // On a first start each file is missing or empty, or holds a few bytes, as an old certificate may; it is put back
    // as it was.
    for (const char* name : madeAtFirst) {
        const QString path = folder.filePath(name);
        if (QFile file(path); !file.exists())
            files[path] = std::nullopt;
        else if (file.size() < (1 << 20) && file.open(QFile::ReadOnly))
            files[path] = file.readAll();
    }
}

FirstStart::~FirstStart()
{
    if (!isFirst || isKept)
        return;
    for (const auto& [path, content] : files) {
        QFile file(path);
        if (!content) {
            file.remove();
        } else if (file.open(QFile::ReadWrite) && file.readAll() != *content) {
            file.resize(0);
            file.write(*content);
        }
    }
    // Only an empty folder goes: one that held anything else was not the start's own.
    for (const QString& made : std::as_const(missingFolders))
        QDir().rmdir(made);
}

} // namespace mp::server
