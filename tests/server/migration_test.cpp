#include "service/service.h"
#include "store/private_files.h"
#include "wire/json.h"
#include "wire/secrets.h"

#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace mp::server {
namespace {

// Every row of every table, in the order of its rowid.
QStringList everyRow(Database& db)
{
    QStringList rows;
    for (const QSqlRecord& table : db.rows("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"))
        for (const QSqlRecord& row : db.rows("SELECT * FROM " + table.value(0).toByteArray())) {
            QString line = table.value(0).toString();
            for (int column = 0; column < row.count(); ++column)
                line += '|' + QString::fromLatin1(row.value(column).toByteArray().toBase64());
            rows.append(line);
        }
    return rows;
}

QString planOf(Database& db, const QByteArray& statement, const QVariantList& values)
{
    QString plan;
    for (const QSqlRecord& step : db.rows("EXPLAIN QUERY PLAN " + statement, values))
        plan += step.value("detail").toString() + '\n';
    return plan;
}

// The demo school's folder as the version before this one left it, after a student's save and two sign-ins.
class Migration : public testing::Test
{
protected:
    Migration()
    {
        for (const char* name : {"school.db", "password.key", "scrambler.key"})
            writePrivateFile(folder.filePath(name), readFile(QString(EARLIER_FOLDER) + '/' + name));
    }

    QTemporaryDir folder;
};

TEST_F(Migration, ADemoSchoolOfTheVersionBeforeKeepsEveryRowAndEverySave)
{
    QStringList before;
    {
        Database earlier(folder.filePath("school.db"));
        ASSERT_EQ(earlier.value("PRAGMA user_version"), 2);
        before = everyRow(earlier);
    }
    ASSERT_GT(before.filter(QRegularExpression("^saves\\|")).size(), 600);

    Store store(folder.path());
    EXPECT_EQ(store.db.value("PRAGMA user_version"), 3);
    EXPECT_EQ(everyRow(store.db), before);

    // Each student signs in as before, and gets back all that they had saved.
    Service service(store);
    const auto signIn = [&](const QString& name, const QString& password) {
        const Form variables{{"schoolname", "DEMO"},
                             {"userid", name},
                             {"passwordid", PasswordScrambler(store.scramblerKey).scramble(password)}};
        const Response response = service.post("/Torv2/QuenSloginsecure2.php", variables.encode());
        return json::parse(Form::decode(response.document.content).variables.value(0).second).value().toObject();
    };
    const QJsonArray students = json::parse(readFile(DEMO_SCHOOL)).value()["students"].toArray();
    ASSERT_EQ(students.size(), 21);
    for (const QJsonValue student : students) {
        if (student["class"] == "DELETED")
            continue;
        const QJsonObject reply = signIn(student["id"].toString(), student["password"].toString());
        ASSERT_EQ(reply["status"], "success") << student["id"].toString().toStdString();
        const QVariant stored = store.db.value("SELECT results FROM users WHERE name = ?", {student["id"].toString()});
        EXPECT_EQ(reply["datajson1"].toString(), stored.toString() == "[]" ? "2000" : stored.toString());
    }
}

TEST_F(Migration, AClassAYearAndOldSessionsAreFoundThroughAnIndex)
{
    Store store(folder.path());
    const QString plan =
        planOf(store.db,
               "SELECT name FROM users WHERE school_id = ? AND staff = 0 AND cohort = ? AND class = ? ORDER BY name",
               {1, 2021, "11A"}) +
        planOf(store.db,
               "SELECT name FROM users WHERE school_id = ? AND staff = 0 AND cohort = ? AND class <> ? "
               "ORDER BY class, name",
               {1, 2021, "DELETED"}) +
        planOf(store.db, "DELETE FROM sessions WHERE started < ?", {0});
    EXPECT_EQ(plan.count("INDEX users_by_class"), 2) << plan.toStdString();
    EXPECT_THAT(plan.toStdString(), testing::HasSubstr("INDEX sessions_by_start"));
    EXPECT_THAT(plan.toStdString(), testing::Not(testing::HasSubstr("TEMP B-TREE")));
}

} // namespace
} // namespace mp::server
