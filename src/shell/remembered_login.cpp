/*
 * Keeps one row of ids in an SQLite file under the given folder. openDatabase makes the folder,
 * the file and the table where they do not exist, then reads the row back. addnew replaces the row
 * and does nothing unless openDatabase has opened the connection first.
 */
#include "shell/remembered_login.h"

#include <QDir>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace mp {

RememberedLogin::~RememberedLogin()
{
    // Qt warns that a connection is still in use if it is removed while a handle to it exists, so
    // the name is kept and the member emptied first.
    const QString name = connection.connectionName();
    connection = {};
    QSqlDatabase::removeDatabase(name);
}

std::optional<RememberedLogin::Ids> RememberedLogin::openDatabase()
{
    QDir().mkpath(folder);
    // Qt registers connections by name, and a random one keeps two objects from replacing each
    // other's.
    connection = QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString());
    connection.setDatabaseName(QDir(folder).filePath("databasetesselenguser.db"));
    // The window must not wait on a file that another copy of the program has locked.
    connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=50");
    if (!connection.open())
        return std::nullopt;

    QSqlQuery query(connection);
    if (!query.exec("CREATE TABLE IF NOT EXISTS students (id INTEGER PRIMARY KEY AUTOINCREMENT, userid TEXT, "
                    "password TEXT, school TEXT, user TEXT)") ||
        !query.exec("SELECT id, userid, password, school, user FROM students ORDER BY id"))
        return std::nullopt;
    // Despite its name, the column `password` holds the user id.
    return query.next() ? Ids{query.value("school").toString(), query.value("password").toString()} : Ids{"", ""};
}

void RememberedLogin::addnew(const Ids& ids)
{
    if (!connection.isOpen() || !connection.transaction())
        return;
    QSqlQuery insert(connection);
    insert.prepare("INSERT INTO students (password,school,user) VALUES (?,?,'')");
    insert.addBindValue(ids.user);
    insert.addBindValue(ids.school);
    // The old row goes in the same transaction, so a failed insert rolls back and leaves it in
    // place.
    if (!QSqlQuery(connection).exec("DELETE FROM students") || !insert.exec() || !connection.commit())
        connection.rollback();
}

} // namespace mp
