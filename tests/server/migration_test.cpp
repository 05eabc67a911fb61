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

// Every row of every table but the log of saves, the sequences of ids included, with each user's results and schedule
// beside the rest, as version 2 kept them.
QStringList everyRow(Database& db, bool isEarlier)
{
    QStringList rows = rowsOf(db, isEarlier ? "SELECT * FROM users ORDER BY id"
                                            : "SELECT users.id, school_id, name, staff, password, mailed_password, "
                                              "password_used, cohort, class, tier, email, admission_number, "
                                              "last_access, results, schedule, attempts, video_seconds, "
                                              "presentations, current_points, total_points "
                                              "FROM users JOIN progress ON user_id = users.id ORDER BY users.id");
    for (const QSqlRecord& table : db.rows("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT IN "
                                           "('users', 'progress', 'saves') ORDER BY name"))
        rows += rowsOf(db, "SELECT '" + table.value(0).toByteArray() + "', * FROM " + table.value(0).toByteArray());
    rows.sort();
    return rows;
}

// Each save, as "user at plcid score points", from the log of the version before or as the server reads it now.
QStringList everySave(Database& db)
{
    QStringList saves;
    if (db.value("SELECT count(*) FROM pragma_table_info('saves') WHERE name = 'at'").toBool())
        for (const QSqlRecord& save : db.rows("SELECT user_id, at, plcid, score, points FROM saves"))
            saves.append(QString("%1 %2 %3 %4 %5")
                             .arg(save.value(0).toInt())
                             .arg(save.value(1).toLongLong())
                             .arg(save.value(2).toInt())
                             .arg(save.value(3).toInt())
                             .arg(save.value(4).toInt()));
    else
        for (const QSqlRecord& user : db.rows("SELECT id FROM users"))
            for (const Save& save : savesSince(db, user.value(0).toInt(), 0))
                saves.append(QString("%1 %2 %3 %4 %5")
                                 .arg(user.value(0).toInt())
                                 .arg(save.at)
                                 .arg(save.plcid)
                                 .arg(save.score)
                                 .arg(save.points));
    saves.sort();
    return saves;
}

QString planOf(Database& db, const QByteArray& statement, const QVariantList& values)
{
    QString plan;
    for (const QSqlRecord& step : db.rows("EXPLAIN QUERY PLAN " + statement, values))
        plan += step.value("detail").toString() + '\n';
    return plan;
}

// The demo school's folder as an earlier version left it, after a student's save and two sign-ins: version 2, and
// version 3, which took version 2's file and then a save and two sign-ins more.
class Migration : public testing::Test
{
protected:
    explicit Migration(const char* earlier = DEMO_VERSION3)
    {
        for (const char* name : {"school.db", "password.key", "scrambler.key"})
            writePrivateFile(folder.filePath(name), readFile(QString(earlier) + '/' + name));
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

class EarlierDemo : public Migration, public testing::WithParamInterface<std::pair<const char*, int>>
{
protected:
    EarlierDemo() : Migration(GetParam().first) {}
};

TEST_P(EarlierDemo, KeepsEveryRowAndEverySave)
{
    QStringList before;
    QStringList savesBefore;
    QMap<QString, QString> results; // by user id
    {
        Database earlier(folder.filePath("school.db"));
        ASSERT_EQ(earlier.value("PRAGMA user_version"), GetParam().second);
        const bool isVersion2 = GetParam().second == 2;
        before = everyRow(earlier, isVersion2);
        savesBefore = everySave(earlier);
        for (const QSqlRecord& user : earlier.rows(isVersion2 ? "SELECT name, results FROM users"
                                                              : "SELECT name, results FROM users JOIN progress "
                                                                "ON user_id = users.id"))
            results[user.value(0).toString()] = user.value(1).toString();
    }
    ASSERT_GT(savesBefore.size(), 600);
    ASSERT_EQ(before.filter(QRegularExpression("^c3FsaXRlX3NlcXVlbmNl\\|dXNlcnM=\\|")).size(), 1); // of users

    Store store(folder.path());
    EXPECT_EQ(store.db.value("PRAGMA user_version"), 4);
    EXPECT_EQ(QFileInfo(folder.filePath("school.db-wal")).size(), 0);
    EXPECT_EQ(store.db.value("PRAGMA freelist_count").toInt(), 0); // the old log's pages are given back
    EXPECT_EQ(everyRow(store.db, false), before);
    EXPECT_EQ(everySave(store.db), savesBefore);
    EXPECT_EQ(store.db.value("PRAGMA quick_check"), "ok");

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

INSTANTIATE_TEST_SUITE_P(Versions, EarlierDemo,
                         testing::Values(std::pair(DEMO_VERSION2, 2), std::pair(DEMO_VERSION3, 3)),
                         [](const auto& info) { return "Version" + std::to_string(info.param.second); });

// A file from before saves were remembered learns that too.
class FirstVersion : public Migration
{
protected:
    FirstVersion() : Migration(DEMO_VERSION2) {}
};

TEST_F(FirstVersion, NoLongerStoresASaveSentTwice)
{
    {
        Database earliest(folder.filePath("school.db"));
        earliest.run("ALTER TABLE sessions DROP COLUMN last_save");
        earliest.run("PRAGMA user_version = 1");
    }
    Store store(folder.path());
    EXPECT_EQ(store.db.value("PRAGMA user_version"), 4);
    Service service(store);
    const QJsonObject dev = signIn(service, "DEV", "COMET93");
    const int id = dev["idvalue"].toString().toInt();
    const size_t saved = savesSince(store.db, id, 0).size();
    const QString next = save(service, dev, dev["token"].toString());
    EXPECT_NE(next, "false");
    EXPECT_EQ(save(service, dev, dev["token"].toString()), next);
    EXPECT_EQ(savesSince(store.db, id, 0).size(), saved + 1);
    EXPECT_EQ(scoresOf(store.db, id), (Scores{{skillByQuestion("bidmas")->plcid, 2}}));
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
        planOf(store.db, "DELETE FROM sessions WHERE started < ?", {0}) +
        planOf(store.db, "SELECT day, marks FROM saves WHERE user_id = ? AND day >= ? ORDER BY day, part", {1, 0});
    EXPECT_EQ(plan.count("INDEX users_by_class"), 2) << plan.toStdString();
    EXPECT_THAT(plan.toStdString(), testing::HasSubstr("INDEX sessions_by_start"));
    EXPECT_THAT(plan.toStdString(), testing::HasSubstr("SEARCH saves USING PRIMARY KEY (user_id=? AND day>?)"));
    EXPECT_THAT(plan.toStdString(), testing::Not(testing::HasSubstr("TEMP B-TREE")));
}

// A student who saves all day fills parts of a hundred, in the upgrade and after it, and every save is read back.
TEST_F(Migration, ADayOfManySavesIsKeptInPartsOfAHundred)
{
    constexpr qint64 day = 20'000; // 4 October 2024
    int amira = 0;
    {
        Database earlier(folder.filePath("school.db"));
        amira = earlier.value("SELECT id FROM users WHERE name = 'AMIRA'").toInt();
        for (int save = 0; save < 250; ++save)
            earlier.run("INSERT INTO saves (user_id, at, plcid, score, points) VALUES (?, ?, ?, ?, ?)",
                        {amira, day * 86'400 + 3'600 + save, 1 + save % 7, save % 3, save < 200 ? 1 : 0});
    }
    Store store(folder.path());
    const auto parts = [&] {
        QList<std::pair<int, int>> found;
        for (const QSqlRecord& part :
             store.db.rows("SELECT part, count FROM saves WHERE user_id = ? AND day = ? ORDER BY part", {amira, day}))
            found.append({part.value(0).toInt(), part.value(1).toInt()});
        return found;
    };
    EXPECT_EQ(parts(), (QList<std::pair<int, int>>{{0, 100}, {1, 100}, {2, 50}}));

    // Those of that day; the demo's own are of later years.
    const auto savesOfTheDay = [&](qint64 since) {
        std::vector<Save> found = savesSince(store.db, amira, since);
        std::erase_if(found, [&](const Save& save) { return save.at >= (day + 1) * 86'400; });
        return found;
    };
    const std::vector<Save> saves = savesOfTheDay(day * 86'400);
    ASSERT_EQ(saves.size(), 250);
    for (int save = 0; save < 250; ++save) {
        const Save& read = saves[save];
        EXPECT_EQ(std::tuple(read.at, read.plcid, read.score, read.points),
                  std::tuple(day * 86'400 + 3'600 + save, 1 + save % 7, save % 3, save < 200 ? 1 : 0))
            << save;
    }
    // From a time in the day, only what came then or later.
    EXPECT_EQ(savesOfTheDay(day * 86'400 + 3'600 + 240).size(), 10);

    const QDateTime evening = QDateTime::fromSecsSinceEpoch(day * 86'400 + 20 * 3'600);
    for (int save = 0; save < 51; ++save)
        recordSave(store.db, amira, *skillById(5), 1, evening);
    EXPECT_EQ(parts(), (QList<std::pair<int, int>>{{0, 100}, {1, 100}, {2, 100}, {3, 1}}));

    // Clearing the school's points takes each save's point and nothing else.
    store.db.run(clearSavedPoints, {store.db.value("SELECT school_id FROM users WHERE id = ?", {amira})});
    const std::vector<Save> cleared = savesOfTheDay(day * 86'400);
    ASSERT_EQ(cleared.size(), 301);
    EXPECT_TRUE(std::ranges::all_of(cleared, [](const Save& save) { return save.points == 0; }));
    EXPECT_EQ(std::tuple(cleared[99].at, cleared[99].plcid, cleared[99].score),
              std::tuple(day * 86'400 + 3'600 + 99, 1 + 99 % 7, 99 % 3));
    EXPECT_EQ(std::tuple(cleared.back().at, cleared.back().plcid, cleared.back().score),
              std::tuple(evening.toSecsSinceEpoch(), 5, 1));
}

} // namespace
} // namespace mp::server
