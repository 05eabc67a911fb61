/*
 * Drives the scripts that staff use to create, edit and clear students and to set homework. A
 * change is posted as the demo school's teacher and then read back through the search script, the
 * store or a sign-in of the student. The teacher's session is made with the fixture and is shared
 * by the helpers, so a test that needs a new one replaces it before it calls them again.
 */
#include "server/server_test.h"
#include "store/progress.h"
#include "wire/json.h"

namespace mp::server {
namespace {

using testing::ElementsAre;

class StaffScripts : public ServerTest
{
protected:
    // A reply that is not a list gives no values. Otherwise there is one for each row, in the
    // order of the rows, which lets record() use the place of a name as the place of its row.
    QStringList column(const QString& reply, const QString& key)
    {
        QStringList values;
        for (const QJsonValue row : json::parseList(reply).value_or(QJsonArray()))
            values.append(json::text(row[key]));
        return values;
    }

    QJsonObject record(const QString& name)
    {
        const QString reply = post(staff, "QuenSeditsearch.php");
        const qsizetype place = column(reply, "name").indexOf(name);
        return place < 0 ? QJsonObject() : json::parseList(reply)->at(place).toObject();
    }

    // A job takes two passwords, the caller's own and the school's for administration. The
    // defaults are the right ones, so a test names only the one it gets wrong.
    QString runJob(int job, const QString& own = "CHALK31", const QString& authentication = "OFFICE64")
    {
        return post(staff, "QuenSadmincontrol.php",
                    {{"staffpass", scrambled(own)},
                     {"authenticpass", scrambled(authentication)},
                     {"adminfunction", QString::number(job)}});
    }

    Caller staff = teacher();
};

TEST_F(StaffScripts, AStudentMovesUpEachSeptemberAndKeepsTheirCohortAfterLeaving)
{
    Form una{{"userid", "UNA"}, {"classname", "C"}, {"tier", "H"}, {"email", ""}, {"adminnumber", "7"}};
    const QString password = post(staff, "QuenScreatenewb.php", Form{{"yeargroup", "2025"}}.add(una));
    // The year group is sent as a cohort and shown as a school year while the student is there:
    // cohort 2025 is year 13 in October 2026. From September 2027 it would be year 14, so the
    // cohort itself is shown.
    EXPECT_EQ(record("UNA")["yeargroup"], 13);
    EXPECT_EQ(record("UNA")["password"], password);

    now.setDate({2027, 9, 1});
    staff = teacher();
    EXPECT_EQ(record("UNA")["yeargroup"], 2025);
    // The form is changed in place, so the class, tier and number given at the start are sent
    // again with the edit.
    una.add({{"idvalue", idOf("UNA")}, {"yeargroup", "2025"}, {"passwordid", "OAK1"}});
    EXPECT_EQ(post(staff, "QuenSeditsearchsave.php", una.add("currentscore", "3").add("totalscore", "8")), "true");
    EXPECT_EQ(record("UNA")["yeargroup"], 2025);
    EXPECT_EQ(record("UNA")["totalscore"], 8);
    EXPECT_EQ(signIn("UNA", "OAK1").reply["status"], "success");
}

TEST_F(StaffScripts, AStudentMovedToDeletedIsRefusedAtTheirNextCall)
{
    const Caller dev = signIn("DEV", "COMET93");
    ASSERT_NE(post(dev, "QuenSscoreboard.php"), "false");
    const QJsonObject details = record("DEV");
    const Form moved{{"idvalue", idOf("DEV")},
                     {"userid", "DEV"},
                     {"yeargroup", json::text(details["yeargroup"])},
                     {"classname", "DELETED"},
                     {"tier", "F"},
                     {"email", ""},
                     {"adminnumber", "4104"},
                     {"passwordid", "COMET93"},
                     {"currentscore", ""},
                     {"totalscore", ""}};
    ASSERT_EQ(post(staff, "QuenSeditsearchsave.php", moved), "true");
    // Taken after the move, so that it shows the two refused calls below to have written nothing,
    // not even the 60 seconds of video.
    const QString before = everything();
    EXPECT_EQ(post(dev, "QuenSscoreboard.php"), "false");
    EXPECT_EQ(post(dev, "QuenSvidpowerpointcount.php", {{"vidcount", "60"}, {"therapypp", "1"}}), "false");
    EXPECT_TRUE(everything() == before);
}

TEST_F(StaffScripts, EachAdminJobClearsItsOwnDataAndOnlyInTheCallersSchool)
{
    const int amira = idOf("AMIRA").toInt();
    const QString before = everything();
    EXPECT_NE(runJob(4, "WRONG"), "true");
    // The teacher's own password is right here, but the other is that of the second school, which
    // must not open this one.
    EXPECT_NE(runJob(4, "CHALK31", "KEYS55"), "true");
    EXPECT_TRUE(everything() == before);

    // The student signs in before the first job, so that there is a session for it to end.
    const Caller signedIn = student();
    EXPECT_EQ(runJob(1), "true");
    EXPECT_TRUE(scoresOf(store.db, amira).empty());
    EXPECT_EQ(post(signedIn, "QuenSscoreboard.php"), "false");
    // The first job leaves the total score, which also gives the second job something to clear.
    EXPECT_GT(record("AMIRA")["totalscore"].toInt(), 0);

    EXPECT_EQ(runJob(2), "true");
    EXPECT_EQ(record("AMIRA")["currentscore"], 0);
    EXPECT_EQ(record("AMIRA")["totalscore"], 0);

    EXPECT_EQ(record("ZOE")["classname"], "DELETED");
    EXPECT_EQ(runJob(3), "true");
    EXPECT_TRUE(record("ZOE").isEmpty());
    EXPECT_FALSE(record("AMIRA").isEmpty());

    EXPECT_EQ(runJob(4), "true");
    EXPECT_EQ(post(staff, "QuenSeditsearch.php"), "[]");
    // The job that empties the caller's list of students must leave the other school's student in
    // place.
    EXPECT_THAT(column(post(otherTeacher(), "QuenSeditsearch.php"), "name"), ElementsAre("OWEN"));
}

TEST_F(StaffScripts, ClearingHomeworkUndoesOneSettingForEachListedStudent)
{
    const int ben = idOf("BEN").toInt();
    // One student is listed twice, as a number and as text: for id 5 this is [5,"5"]. If only the
    // setting counted twice, "surd1" would outlast the clearing; if only the clearing did, the
    // homework set earlier would go too.
    const QString twice = QString("[%1,\"%1\"]").arg(ben);
    post(staff, "QuenSsethomework.php", {{"homeworkarray", R"(["surd1","bidmas"])"}, {"studentarray", twice}});
    EXPECT_THAT(latestHomework(store.db, ben), ElementsAre("surd1", "bidmas"));

    post(staff, "QuenSclearsethomework.php", {{"studentarray", twice}});
    EXPECT_THAT(latestHomework(store.db, ben), ElementsAre("arithmetic10", "bidmas"));
    EXPECT_FALSE(allHomework(store.db, ben).contains("surd1"));
}

} // namespace
} // namespace mp::server
