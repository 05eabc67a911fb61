/*
 * Checks how the last login is stored in an SQLite file and offered again at the next start. The
 * tests work the login screen and read the `students` table directly, through a helper that opens
 * the same file. Two of them put an obstacle in the way, a trigger or a file that is no database,
 * and expect the sign-in to work all the same.
 */
#include "shell/remembered_login.h"
#include "window/app_test.h"

#include <QFile>
#include <QSqlQuery>

namespace mp::test {
namespace {

const QString fileName = "databasetesselenguser.db";

class LastLogin : public AppTest
{
protected:
    // The first value of the statement's first row.
    QString query(const QString& statement)
    {
        QSqlDatabase database =
            QSqlDatabase::contains() ? QSqlDatabase::database() : QSqlDatabase::addDatabase("QSQLITE");
        database.setDatabaseName(folder.filePath(fileName));
        database.open();
        QSqlQuery rows(statement);
        return rows.next() ? rows.value(0).toString() : QString();
    }

    QString rows()
    {
        // `quote` makes a null show as NULL and an empty string as two quotes, where a bare null
        // would turn the whole expression null.
        return query("SELECT group_concat(quote(userid) || password || school || quote(user)) FROM students");
    }
};

TEST_F(LastLogin, IsOneRowWithNoPasswordAndFillsTheBoxesAtTheNextStart)
{
    EXPECT_EQ(rows(), "NULL''");
    query("INSERT INTO students (password, school, user) VALUES ('STRAY', 'ROW', '')");
    signIn("RUBY");
    signOut();
    typeLogin("SAM", "wrong");
    choose("loginscreen.loginbutton");
    // The column called password holds the user name. A second row would follow after a comma, so
    // the stray one is gone, and the failed login of SAM changed nothing.
    EXPECT_EQ(rows(), "NULLRUBYDEMO''");

    AppShell restarted(clock, random, app.desktop);
    User returning(restarted.canvas);
    returning.settle();
    EXPECT_EQ(returning.text("loginscreen.schoolname"), "DEMO");
    EXPECT_EQ(returning.text("loginscreen.username"), "RUBY");
    EXPECT_EQ(returning.text("loginscreen.passwordid"), "");
}

TEST_F(LastLogin, AStoreThatCannotBeWrittenKeepsItsRowAndDoesNotStopASignIn)
{
    query("CREATE TRIGGER full BEFORE INSERT ON students BEGIN SELECT RAISE(ABORT, 'full'); END");
    signIn("RUBY");
    EXPECT_EQ(user.text("loginscreen.passwordid"), "");
    EXPECT_EQ(rows(), "NULL''");
}

class DamagedStore : public AppTest
{
protected:
    DamagedStore()
    {
        QFile file(folder.filePath(fileName));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(4096, 'x'));
    }
};

TEST_F(DamagedStore, OnlyMeansThatNothingIsRemembered)
{
    signIn("RUBY");
    EXPECT_FALSE(user.sees("loginscreen"));
    EXPECT_FALSE(RememberedLogin(folder.path()).openDatabase());
}

} // namespace
} // namespace mp::test
