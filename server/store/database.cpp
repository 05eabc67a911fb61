#include "store/database.h"

#include "store/private_files.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>
#include <cerrno>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/resource.h>

namespace mp::server {
namespace {

// SQLite's code for a write that the disk has no room for.
constexpr const char* full = "13";

// SQLite tells of a write past the limit on a file's size as an error of its input or output, which says nothing
// of what to do; the system's own error tells it apart.
[[noreturn]] void fail(const QSqlError& error, const QSqlDatabase& connection)
{
    if (error.nativeErrorCode() == full)
        throw DiskFull(error.text().toStdString());
    const QVariant handle = connection.driver()->handle();
    if (auto* const* open = static_cast<sqlite3* const*>(handle.constData());
        handle.typeName() == std::string_view("sqlite3*") && open && *open && sqlite3_system_errno(*open) == EFBIG)
        throw FileSizeLimit(connection.databaseName().toStdString() + ": " + error.text().toStdString());
    throw std::runtime_error(error.text().toStdString());
}

} // namespace

Database::Database(const QString& path, Use use)
    : connection(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString()))
{
    connection.setDatabaseName(path);
    if (use == Use::Reading)
        connection.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!connection.open())
        throw std::runtime_error("cannot open " + path.toStdString() + ": " +
                                 connection.lastError().text().toStdString());
    if (use == Use::Reading)
        return;
    try {
        // The log's index lies in a file beside the database, which SQLite makes and sizes as it opens the log. On a
        // full disk it cannot, and a start that had nothing to write would fail, leaving the files that it had begun.
        // There the index is kept in memory instead, which only this connection can reach.
        if (!QFileInfo::exists(path + "-shm") && isDiskFull(QFileInfo(path).absolutePath())) {
            run("PRAGMA locking_mode = EXCLUSIVE");
            isAlone = true;
        }
        run("PRAGMA journal_mode = WAL");
        run("PRAGMA synchronous = FULL");
        run("PRAGMA foreign_keys = ON");
        keepLogSmall();
    } catch (const DiskFull&) {
        throw;
    } catch (const std::runtime_error& error) {
        // Such as a file that is not a database.
        throw std::runtime_error(path.toStdString() + ": " + error.what());
    }
}

// SQLite folds its log into the database once the log holds 1,000 pages, some 4 MB, and then writes it again from its
// start, leaving the file as large as it grew. Under a limit on the size of a file near that, the log would meet the
// limit long before the database does, and every write after would fail until a restart. So there the log is folded
// in once it holds an eighth of the limit, and cut back to that size after each fold.
void Database::keepLogSmall()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return;
    const qint64 logAtMost = qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(1) << 40) / 8);
    const qint64 page = value("PRAGMA page_size").toLongLong();
    // A pragma takes no bound value; these are numbers of our own.
    const QByteArray pages = QByteArray::number(std::clamp<qint64>(logAtMost / std::max<qint64>(page, 512), 1, 1000));
    run(QByteArray("PRAGMA wal_autocheckpoint = " + pages).constData());
    run(QByteArray("PRAGMA journal_size_limit = " + QByteArray::number(logAtMost)).constData());
}

bool Database::foldLog()
{
    try {
        // Its first column tells whether a reader kept the log from being folded in whole.
        return value("PRAGMA wal_checkpoint(TRUNCATE)").toInt() == 0;
    } catch (const std::runtime_error&) {
        return false;
    }
}

Database::~Database()
{
    const QString name = connection.connectionName();
    statements.clear();
    connection = {};
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery& Database::prepared(const char* statement)
{
    if (const auto found = statements.find(statement); found != statements.end())
        return found->second;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        fail(query.lastError(), connection);
    return statements.emplace(statement, std::move(query)).first->second;
}

QList<QSqlRecord> Database::rows(const char* statement, const QVariantList& values)
{
    QList<QSqlRecord> found;
    each(statement, values, [&](const QSqlQuery& query) { found.append(query.record()); });
    return found;
}

void Database::each(const char* statement, const QVariantList& values,
                    const std::function<void(const QSqlQuery&)>& take)
{
    QSqlQuery& query = prepared(statement);
    // Qt would store a default-made text as NULL.
    for (const QVariant& value : values)
        query.addBindValue(value.typeId() == QMetaType::QString && value.toString().isNull() ? QVariant("") : value);
    if (!query.exec())
        fail(query.lastError(), connection);
    while (query.next())
        take(query);
    if (query.lastError().isValid())
        fail(query.lastError(), connection);
}

QVariant Database::value(const char* statement, const QVariantList& values)
{
    const auto found = rows(statement, values);
    return found.isEmpty() ? QVariant() : found.first().value(0);
}

int Database::insert(const char* statement, const QVariantList& values)
{
    run(statement, values);
    return value("SELECT last_insert_rowid()").toInt();
}

Transaction::Transaction(Database& database, Database::Use use) : database(database)
{
    database.run(use == Database::Use::Reading ? "BEGIN" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    try {
        if (!committed)
            database.run("ROLLBACK");
    } catch (const std::runtime_error&) {
        // After some errors, such as a full disk, SQLite has rolled back by itself.
    }
}

void Transaction::commit()
{
    database.run("COMMIT");
    committed = true;
}

} // namespace mp::server
