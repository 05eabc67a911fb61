#include "server/server_test.h"
#include "store/private_files.h"
#include "store/school_file.h"
#include "wire/json.h"

#include <QDir>

namespace mp::server {
namespace {

using Accounts = ServerTest;
using testing::HasSubstr;

TEST_F(Accounts, SignInTellsAllThatIsHeldForAStudent)
{
    const QJsonObject reply = student().reply;
    const QJsonObject expected{{"status", "success"},
                               {"schoolname", "Demo Academy"},
                               {"year", "11"},
                               {"classname", "11A"},
                               {"datajson2", "ALL"},
                               {"datajson3", "H"},
                               {"datajson4", R"(["bidmas","pythagoras1","trigonometry1"])"},
                               {"datajson5", R"(["fdp1","fdp5b","fdp7","bidmas","pythagoras1","trigonometry1"])"},
                               {"staffmember", 0},
                               {"mt", 4},
                               {"region", 0}};
    for (const QString& key : expected.keys())
        EXPECT_EQ(reply[key], expected[key]) << key.toStdString();
    EXPECT_EQ(json::parseList(reply["datajson1"].toString())->size(), reply["plcsumattempt"].toInt());
    EXPECT_EQ(reply["extraquestions"][0]["list"][0], "bidmas");
    EXPECT_EQ(teacher().reply["staffmember"], 1);
}

TEST_F(Accounts, ANewStudentHasNothingAndEachSignInTellsOfTheOneBefore)
{
    const QJsonObject first = signIn("DEV", "COMET93").reply;
    EXPECT_EQ(first["lastaccess"], "0");
    EXPECT_EQ(first["datajson1"], "2000");
    EXPECT_EQ(first["email"], "2000");
    now = now.addDays(1);
    EXPECT_EQ(signIn("DEV", "COMET93").reply["lastaccess"], "14 Oct 2026, 09:30");
}

TEST_F(Accounts, WrongDetailsAreRefusedAlike)
{
    const QString before = everything();
    const QString deletedStudents = store.vault.open(userByName(store.db, "DEMO", "ZOE")->password);
    for (const Caller& refused :
         {signIn("AMIRA", "maple42"), signIn("AMIRA", ""), signIn("TEACHER", ""), signIn("AMIRA", "MAPLE42", "OTHER"),
          signIn("' OR 1=1 --", "X"), signIn("ZOE", deletedStudents)}) {
        EXPECT_EQ(refused.reply.keys(), QStringList{"status"});
        EXPECT_TRUE(refused.reply["status"].toString().contains("not right"));
    }
    EXPECT_TRUE(everything() == before);
}

TEST_F(Accounts, TheYearTurnsOnTheFirstOfSeptemberAndOldSessionsEnd)
{
    const Caller old = student();
    now.setDate({2027, 8, 31});
    EXPECT_EQ(post(old, "QuenSsaverevisionschedule.php", {{"taskarray", "[]"}}), "false");
    EXPECT_EQ(student().reply["year"], "11");
    now.setDate({2027, 9, 1});
    EXPECT_EQ(student().reply["year"], "12");
}

TEST_F(Accounts, TheProfileChangesOnlyWhatIsNotEmpty)
{
    const QString script = "QuenSeditprofilesecure2.php";
    EXPECT_EQ(post(student(), script, {{"emailaddress", "a@b.example"}, {"newpassword", ""}}), "true");
    EXPECT_EQ(post(student(), script, {{"emailaddress", ""}, {"newpassword", scrambled("NEW1")}}), "true");
    EXPECT_EQ(student().session, "");
    EXPECT_EQ(signIn("AMIRA", "NEW1").reply["email"], "a@b.example");
}

// Sign-out tells the server nothing, so a session that knew the old password would otherwise hold for 30 days.
TEST_F(Accounts, ANewPasswordEndsEveryOtherSessionOfItsUser)
{
    const auto isLive = [&](const Caller& caller) {
        return post(caller, "QuenSsaverevisionschedule.php", {{"taskarray", "[]"}}) != "false";
    };
    const auto changeOwn = [&](const Caller& caller, const QString& password) {
        return post(caller, "QuenSeditprofilesecure2.php",
                    {{"emailaddress", ""}, {"newpassword", scrambled(password)}});
    };
    const Caller older = student();
    const Caller changing = student();
    const Caller someoneElse = signIn("DEV", "COMET93");
    ASSERT_EQ(changeOwn(changing, "NEW1"), "true");
    EXPECT_FALSE(isLive(older));
    EXPECT_TRUE(isLive(changing));
    EXPECT_TRUE(isLive(someoneElse));

    // The same password again is no new one.
    const Caller later = signIn("AMIRA", "NEW1");
    ASSERT_EQ(changeOwn(changing, "NEW1"), "true");
    EXPECT_TRUE(isLive(later));

    // A teacher's reset ends every session of the student, and none of the teacher's.
    const Caller staff = teacher();
    const QString given = post(staff, "createnewpasswordandsave.php", {{"idvalue", idOf("AMIRA")}});
    ASSERT_NE(given, "false");
    EXPECT_FALSE(isLive(changing));
    EXPECT_FALSE(isLive(later));
    EXPECT_TRUE(isLive(staff));
    EXPECT_TRUE(isLive(signIn("AMIRA", given)));
}

TEST_F(Accounts, AForgottenPasswordIsMailed)
{
    const auto ask = [&](const QString& school, const QString& address) {
        return post({}, "QuenSforgottenemailsecure.php", {{"schoolname", school}, {"emailaddress", address}});
    };
    EXPECT_NE(ask("OTHER", "amira@demo.example"), "true");
    EXPECT_NE(ask("DEMO", ""), "true");
    EXPECT_EQ(ask("demo", "Amira@demo.example"), "true");
    ASSERT_EQ(outbox().size(), 1);
    EXPECT_THAT(outbox()[0].toStdString(), AllOf(HasSubstr("To: amira@demo.example\r\n"), HasSubstr("MAPLE42")));

    // A teacher's old password holds until the mailed one is used.
    EXPECT_EQ(ask("DEMO", "teacher@demo.example"), "true");
    const QString mailed = outbox().join("").section("New password: ", 1).left(8);
    const Caller before = teacher();
    EXPECT_NE(before.session, "");
    EXPECT_NE(signIn("TEACHER", mailed).session, "");
    EXPECT_EQ(teacher().session, "");
    // It is a new password, so whoever had the old one is signed out.
    EXPECT_EQ(post(before, "QuenSsaverevisionschedule.php", {{"taskarray", "[]"}}), "false");
}

TEST_F(Accounts, NoSecretIsStoredInTheClearOrOpenToOthers)
{
    const Caller caller = student();
    for (const QFileInfo& file : QDir(folder.path()).entryInfoList(QDir::Files)) {
        EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther)) << file.fileName().toStdString();
        for (const QString& secret : QStringList{"MAPLE42", "CHALK31", "OFFICE64", caller.session})
            EXPECT_FALSE(readFile(file.filePath()).contains(secret.toUtf8())) << secret.toStdString();
    }
    EXPECT_TRUE(userByName(store.db, "DEMO", "TEACHER")->password.startsWith("$argon2id$"));
}

TEST_F(Accounts, ASchoolFileAddsWhatIsNewAndBringsNothingBack)
{
    EXPECT_EQ(post({}, "QuenENSloginnoticemessage.php"), "No message");
    store.db.run("DELETE FROM users WHERE name = 'BEN'");
    importSchool(
        store,
        readFile(DEMO_SCHOOL)
            .replace(R"("staff": [)", R"("notice": "Mocks & tests", "staff": [{"id": "NEW", "password": "P1"},)"),
        now);
    EXPECT_EQ(idOf("BEN"), "");
    EXPECT_NE(signIn("NEW", "P1").session, "");
    EXPECT_EQ(post({}, "QuenENSloginnoticemessage.php"), "Mocks & tests");
}

TEST_F(Accounts, AFaultySchoolFileSaysWhereAndChangesNothing)
{
    const QString before = everything();
    const std::tuple<QByteArray, QByteArray, std::string> faults[] = {
        {R"("id": "BEN")", R"("id": "AMIRA")", "user AMIRA stands twice"},
        {R"("RIVER17")", R"("two words")", R"(user BEN: "password")"},
        {R"("fdp5b", "fdp7")", R"("fdp5b", "fdp77")", R"(homework Fractions: "fdp77")"},
        {R"("board": "OCR")", R"("board": "None")", R"("board")"},
        {R"("Demo Academy",)", R"("Demo Academy",,)", "line 3"},
    };
    for (const auto& [good, bad, complaint] : faults) {
        const QByteArray file = readFile(DEMO_SCHOOL)
                                    .replace(R"("DEMO")", R"("COPY")")
                                    .replace("Practice paper", "Paper")
                                    .replace(good, bad);
        EXPECT_THAT([&] { importSchool(store, file, now); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
    EXPECT_TRUE(everything() == before);
}

} // namespace
} // namespace mp::server
