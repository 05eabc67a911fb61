#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <functional>
#include <map>

namespace mp::server {

// The SQLite file. Statements are literals and values are always bound. Any failure throws std::runtime_error.
class Database
{
public:
    enum class Use {
        Writing,
        Reading, // for a report built off the event thread: a connection of its own, which can change nothing
    };

    explicit Database(const QString& path, Use use = Use::Writing);
    Database(const Database&) = delete;
    ~Database();

    void run(const char* statement, const QVariantList& values = {}) { rows(statement, values); }
    QList<QSqlRecord> rows(const char* statement, const QVariantList& values = {});
    // Each row in turn, without keeping them: for a statement that gives more rows than fit in memory. The statement
    // given to `take` must be another one.
    void each(const char* statement, const QVariantList& values, const std::function<void(const QSqlQuery&)>& take);
    // The first column of the first row; invalid when there is no row.
    QVariant value(const char* statement, const QVariantList& values = {});
    // Gives the id of the new row.
    int insert(const char* statement, const QVariantList& values);

    // Folds the write-ahead log into the database and empties it, so that a write which failed for want of room, on
    // the disk or under the limit on a file's size, can be tried again; false when it could not be done whole. Outside
    // any transaction.
    bool foldLog();

    // Whether no other connection can open the database while this one is open, as on a start on a full disk.
    bool isHeldAlone() const { return isAlone; }

private:
    QSqlQuery& prepared(const char* statement);
    void keepLogSmall();

    QSqlDatabase connection;
    std::map<std::string, QSqlQuery> statements;
    bool isAlone = false;
};

// Undoes everything since its construction, unless it is committed. A reading one sees the database as it was at its
// first statement, whatever is written meanwhile.
class Transaction
{
public:
    explicit Transaction(Database& database, Database::Use use = Database::Use::Writing);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& database;
    bool committed = false;
};

} // namespace mp::server
