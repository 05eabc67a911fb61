#include "service/service.h"
#include "store/private_files.h"
#include "store/progress.h"
#include "wire/json.h"
#include "wire/secrets.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace mp::server {
namespace {

// Every row that a statement gives, one text for each.
QStringList rowsOf(Database& db, const QByteArray& statement)
{
    QStringList rows;
    for (const QSqlRecord& row : db.rows(statement)) {
        QString line;
        for (int column = 0; column < row.count(); ++column)
            line += QString::fromLatin1(row.value(column).toByteArray().toBase64()) + '|';
        rows.append(line);
    }
    return rows;
}

// Every row of every table, the sequences of ids included, with each user's results and schedule as the version before
// kept them, beside the rest.
QStringList everyRow(Database& db, bool isEarlier)
{
    QStringList rows = rowsOf(db, isEarlier ? "SELECT * FROM users ORDER BY id"
                                            : "SELECT users.id, school_id, name, staff, password, mailed_password, "
                                              "password_used, cohort, class, tier, email, admission_number, "
                                              "last_access, results, schedule, attempts, video_seconds, "
                                              "presentations, current_points, total_points "
                                              "FROM users JOIN progress ON user_id = users.id ORDER BY users.id");
    for (const QSqlRecord& table : db.rows("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT IN "
                                           "('users', 'progress') ORDER BY name"))
        rows += rowsOf(db, "SELECT '" + table.value(0).toByteArray() + "', * FROM " + table.value(0).toByteArray());
    rows.sort();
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

    QJsonObject signIn(Service& service, const QString& name, const QString& password)
    {
        const QString key = readFile(folder.filePath("scrambler.key")).trimmed();
        const Form variables{
            {"schoolname", "DEMO"}, {"userid", name}, {"passwordid", PasswordScrambler(key).scramble(password)}};
        const Response response = service.post("/Torv2/QuenSloginsecure2.php", variables.encode());
        return json::parse(Form::decode(response.document.content).variables.value(0).second).value().toObject();
    }

    QString save(Service& service, const QJsonObject& caller, const QString& seed)
    {
        const QString id = caller["idvalue"].toString();
        const Form variables{{"schoolid", caller["sessionid"].toString()},
                             {"userid", id},
                             {"questiontosave", "bidmas"},
                             {"jsonfeed", R"([{"data":[{"score":2,"task":"bidmas"}]}])"},
                             {"scorefromquestion", "2"},
                             {"token123", rollingToken(id, seed)}};
        const Response response = service.post("/Torv2/QuenSsavesecure3.php", variables.encode());
        return Form::decode(response.document.content).variables.value(0).second;
    }

    QTemporaryDir folder;
};

TEST_F(Migration, ADemoSchoolOfTheVersionBeforeKeepsEveryRowAndEverySave)
{
    QStringList before;
    QMap<QString, QString> results; // by user id
    {
        Database earlier(folder.filePath("school.db"));
        ASSERT_EQ(earlier.value("PRAGMA user_version"), 2);
        before = everyRow(earlier, true);
        for (const QSqlRecord& user : earlier.rows("SELECT name, results FROM users"))
            results[user.value(0).toString()] = user.value(1).toString();
    }
    ASSERT_GT(before.filter(QRegularExpression("^c2F2ZXM=\\|")).size(), 600);                      // rows of saves
    ASSERT_EQ(before.filter(QRegularExpression("^c3FsaXRlX3NlcXVlbmNl\\|dXNlcnM=\\|")).size(), 1); // of users

    Store store(folder.path());
    EXPECT_EQ(store.db.value("PRAGMA user_version"), 3);
    EXPECT_EQ(everyRow(store.db, false), before);

    // Each student signs in as before and gets back all that they had saved, and the reports read their scores.
    Service service(store);
    const QJsonArray students = json::parse(readFile(DEMO_SCHOOL)).value()["students"].toArray();
    ASSERT_EQ(students.size(), 21);
    for (const QJsonValue student : students) {
        if (student["class"] == "DELETED")
            continue;
        const QString name = student["id"].toString();
        const QJsonObject reply = signIn(service, name, student["password"].toString());
        ASSERT_EQ(reply["status"], "success") << name.toStdString();
        EXPECT_EQ(reply["datajson1"].toString(), results[name] == "[]" ? "2000" : results[name]);
        EXPECT_EQ(scoresOf(store.db, reply["idvalue"].toString().toInt()),
                  scoresIn(json::parseList(results[name]).value_or(QJsonArray())));
    }
    EXPECT_FALSE(scoresOf(store.db, signIn(service, "AMIRA", "MAPLE42")["idvalue"].toString().toInt()).empty());
}

// A file from before saves were remembered learns that too.
TEST_F(Migration, AFileOfTheFirstVersionNoLongerStoresASaveSentTwice)
{
    {
        Database earliest(folder.filePath("school.db"));
        earliest.run("ALTER TABLE sessions DROP COLUMN last_save");
        earliest.run("PRAGMA user_version = 1");
    }
    Store store(folder.path());
    EXPECT_EQ(store.db.value("PRAGMA user_version"), 3);
    Service service(store);
    const QJsonObject dev = signIn(service, "DEV", "COMET93");
    const int saved = store.db.value("SELECT count(*) FROM saves").toInt();
    const QString next = save(service, dev, dev["token"].toString());
    EXPECT_NE(next, "false");
    EXPECT_EQ(save(service, dev, dev["token"].toString()), next);
    EXPECT_EQ(store.db.value("SELECT count(*) FROM saves").toInt(), saved + 1);
    EXPECT_EQ(scoresOf(store.db, dev["idvalue"].toString().toInt()), (Scores{{skillByQuestion("bidmas")->plcid, 2}}));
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
