/*
 * Sends students' results, video counts and revision schedules through the service without a
 * network, and checks both the reply and what the database then holds. A save carries a token made
 * from the caller's id and the seed of an earlier reply, and a save that is taken answers with the
 * seed for the next one, so the order of the calls matters. A refusal comes back as the text
 * "false". Stored values are read either straight from the store or by signing the student in
 * again, as the reply to a sign-in holds them.
 */
#include "server/server_test.h"
#include "store/private_files.h"
#include "store/progress.h"
#include "store/schema.h"
#include "wire/json.h"
#include "wire/secrets.h"

#include <numeric>

namespace mp::server {
namespace {

class Saving : public ServerTest
{
protected:
    Caller newStudent() { return signIn("DEV", "COMET93"); }

    // The seed is handed in rather than remembered, so that a test can send an old one again. What
    // comes back is the seed for the next save, or "false". The score is 2 at every call, which
    // the sums in the tests count on.
    QString save(const Caller& caller, const QString& seed, const QString& results = "[{}]")
    {
        return post(caller, "QuenSsavesecure3.php",
                    {{"questiontosave", "bidmas"},
                     {"jsonfeed", results},
                     {"scorefromquestion", "2"},
                     {"token123", rollingToken(caller.id, seed)}});
    }
};

TEST_F(Saving, TheTokenRollsOnAndSurvivesOneLostReply)
{
    const Caller caller = newStudent();
    const QString first = caller.reply["token"].toString();
    const QString second = save(caller, first);
    EXPECT_THAT(second, testing::Not(testing::AnyOf(first, "false")));
    // The next question's save, sent before that reply came.
    EXPECT_EQ(save(caller, first, R"([{"plc":"next"}])"), second);
    // This save is made with the second seed, so the first is now two behind. One behind is still
    // taken, as the save above shows, and two behind is refused.
    EXPECT_THAT(save(caller, second), testing::Not(testing::AnyOf(second, "false")));
    EXPECT_EQ(save(caller, first), "false");

    const User stored = *userById(store.db, caller.id.toInt());
    // Three of the four saves were taken. Each brought a score of 2, so the stored scores add up
    // to 6, while the attempts and both kinds of points stand at 3: they count saves, not scores.
    EXPECT_EQ(std::tuple(stored.attempts, stored.currentPoints, stored.totalPoints), std::tuple(3, 3, 3));
    const std::vector<Save> saves = savesSince(store.db, stored.id, 0);
    EXPECT_EQ(
        std::accumulate(saves.begin(), saves.end(), 0, [](int sum, const Save& save) { return sum + save.score; }), 6);

    const Caller staff = teacher();
    EXPECT_NE(save(staff, staff.reply["token"].toString()), "false");
}

TEST_F(Saving, ASaveSentAgainAfterALostReplyGetsTheSameReplyAndIsStoredOnce)
{
    const Caller caller = newStudent();
    const QString first = caller.reply["token"].toString();
    const QString second = save(caller, first);
    EXPECT_EQ(save(caller, first), second);
    EXPECT_EQ(save(caller, first), second);
    // Another save with the token before is stored, and then it too only once.
    EXPECT_EQ(save(caller, first, R"([{"plc":"next"}])"), second);
    // A repeat is known by its token and its results together: the same seed with other results
    // was stored above, and only this second sending of them is not.
    EXPECT_EQ(save(caller, first, R"([{"plc":"next"}])"), second);
    // With the new token, the same results are a new save.
    const QString third = save(caller, second);
    EXPECT_THAT(third, testing::Not(testing::AnyOf(second, "false")));
    EXPECT_EQ(save(caller, second), third);
    // Seven saves were sent and three stored: "[{}]" and "next" with the first seed, and "[{}]"
    // with the second. The other four were repeats, which add neither an attempt nor a row.
    EXPECT_EQ(userById(store.db, caller.id.toInt())->attempts, 3);
    EXPECT_EQ(savesSince(store.db, caller.id.toInt(), 0).size(), 3);
}

TEST_F(Saving, ResultsComeBackWholeAndAreReadInEveryForm)
{
    // The forms mixed here are a score as text and as a number, and "data" as a list, as an object
    // with numbered keys and as a string. The text must come back character for character, so it
    // has to be stored as sent and not written anew from what was parsed.
    const QString results = R"([{"data":[{"score":"3","task":"straightline2"}],"plc":"I can use y=mx+c"},)"
                            R"({"data":{"0":{"score":9,"task":"algebraicfractions1"}}},{"data":"[]"},)"
                            R"({"data":[{"score":1,"task":"straightline2"},{"score":2000,"task":"bidmas"}]}])";
    const Caller caller = newStudent();
    save(caller, caller.reply["token"].toString(), results);
    EXPECT_EQ(newStudent().reply["datajson1"], results);
    EXPECT_EQ(scoresOf(store.db, caller.id.toInt()), (Scores{{1, 5}, {7, 3}}));
}

TEST_F(Saving, VideoSecondsAddUpToMinutesAndPresentationsAreCounted)
{
    const Caller caller = newStudent();
    for (const char* presentation : {"0", "12", "0"})
        post(caller, "QuenSvidpowerpointcount.php", {{"vidcount", "50"}, {"therapypp", presentation}});
    // Three calls of 50 seconds make 150, which is 2 whole minutes. Rounding at each call would
    // give 0 or 3 instead, so the seconds must be kept between calls. Of "0", "12" and "0" only
    // the second counts, and as one presentation, not as twelve.
    const QJsonObject reply = newStudent().reply;
    EXPECT_EQ(reply["plcsumvid"], 2);
    EXPECT_EQ(reply["plcsumppt"], 1);
}

TEST_F(Saving, AScheduleIsReplacedByItsOwnerOrATeacher)
{
    // The members stand in alphabetical order because QJsonObject keeps its keys sorted. In
    // another order the text written from the reply would differ from this one although the
    // content was the same.
    const QString own = R"([{"day":3,"month":0,"task":"7","year":2027}])";
    post(newStudent(), "QuenSsaverevisionschedule.php", {{"taskarray", own}});
    EXPECT_EQ(json::write(newStudent().reply.value("revisionschedule")), own);

    const QString planned = R"([{"day":4,"month":1,"task":8,"year":2027}])";
    post(teacher(), "QuenSsaveconsultationrevisionschedule.php",
         {{"selectedstudent", idOf("DEV")}, {"taskarray", planned}});
    EXPECT_EQ(json::write(newStudent().reply.value("revisionschedule")), planned);
    // The teacher's call changes the schedule of the selected student and leaves the teacher's own
    // empty.
    EXPECT_EQ(teacher().reply["revisionschedule"], QJsonArray());
}

// A stored document is sent back at sign-in inside the reply, so one that is too deep for a reader would keep its owner
// from signing in again.
TEST_F(Saving, ADocumentDeeperOrLargerThanAnyThatTheApplicationSendsIsNotKept)
{
    // A list of one object, whose member holds lists within lists.
    const auto deep = [](int levels) {
        // The outer list and its object are two levels, so the inner lists make up the rest:
        // deep(4) holds "[[]]" within them. Fewer than two levels cannot be built this way.
        return R"([{"day":3,"month":0,"more":)" + QString("[").repeated(levels - 2) +
               QString("]").repeated(levels - 2) + R"(,"task":7,"year":2027}])";
    };
    const auto large = [](qsizetype size) {
        const QString around = R"([{"day":3,"month":0,"plc":"","task":7,"year":2027}])";
        // The filling goes between the quotes of the empty "plc", the one place where two quotes
        // and a comma meet, so the document stays valid JSON and has exactly the size asked for.
        // It is plain ASCII, so its characters and its bytes are equal in number.
        return QString(around).insert(around.indexOf(R"("",)") + 1, QString(size - around.size(), 'a'));
    };
    const auto stored = [this] {
        const QJsonObject reply = newStudent().reply;
        return std::pair(json::write(reply["revisionschedule"]), reply["datajson1"].toString());
    };
    // Both limits are tried from either side: the last value that is kept and the first that is
    // not.
    const std::pair<QString, bool> documents[] = {
        {deep(json::deepestKept), true},  {deep(json::deepestKept + 1), false},  {deep(1024), false},
        {large(json::largestKept), true}, {large(json::largestKept + 1), false},
    };
    for (const auto& [document, isKept] : documents) {
        SCOPED_TRACE(document.left(80).toStdString());
        const Caller owner = newStudent();
        // The entries of a braced list are evaluated in order, so the owner's schedule is sent
        // first, the teacher's then replaces it, and the results go last.
        const std::pair<QString, QString> saves[] = {
            {"QuenSsaverevisionschedule.php", post(owner, "QuenSsaverevisionschedule.php", {{"taskarray", document}})},
            {"QuenSsaveconsultationrevisionschedule.php",
             post(teacher(), "QuenSsaveconsultationrevisionschedule.php",
                  {{"selectedstudent", owner.id}, {"taskarray", document}})},
            {"QuenSsavesecure3.php", save(owner, owner.reply["token"].toString(), document)},
        };
        for (const auto& [script, reply] : saves) {
            SCOPED_TRACE(script.toStdString());
            EXPECT_EQ(reply != "false", isKept);
        }
        const auto [schedule, results] = stored();
        EXPECT_EQ(schedule == document, isKept);
        EXPECT_EQ(results == document, isKept);
        EXPECT_EQ(newStudent().reply["status"], "success");
        // The schedule is emptied for the next round. The results stay, but no two documents are
        // alike, so those left from an earlier round cannot pass for the new ones.
        post(owner, "QuenSsaverevisionschedule.php", {{"taskarray", "[]"}});
    }
}

// Bytes that are not UTF-8 would be stored as replacement characters, and the student's results damaged for good.
TEST_F(Saving, ResultsThatAreNotUtf8AreRefusedAndThoseStoredBeforeAreKept)
{
    const Caller caller = newStudent();
    const QString kept = R"([{"data":[{"score":2,"task":"bidmas"}],"plc":"kept"}])";
    // This one seed serves every damaged request below and the good save at the end. That the last
    // is taken shows that a refusal does not use the seed up, and that the sign-ins in between do
    // not end the caller's session.
    QString seed = save(caller, caller.reply["token"].toString(), kept);
    ASSERT_NE(seed, "false");
    const QByteArray damaged[] = {"%FF", "%C3%28", "%E2%82", "%C0%AF", "%ED%A0%80", "%F4%90%80%80"};
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        const Form variables{{"schoolid", caller.session},
                             {"userid", caller.id},
                             {"questiontosave", "bidmas"},
                             {"scorefromquestion", "2"},
                             {"token123", rollingToken(caller.id, seed)}};
        // The bytes are already percent-encoded and are joined to the body after the form is
        // encoded. A Form holds its values as QString, which is text, and could not carry them
        // unchanged.
        const QByteArray results = "%5B%7B%22plc%22%3A%22caf" + bytes + "%22%7D%5D";
        const Response response =
            service.post(Scripts::pathOf("QuenSsavesecure3.php"), variables.encode() + "&jsonfeed=" + results);
        EXPECT_EQ(Form::decode(response.document.content).find("success"), "false");
        EXPECT_EQ(newStudent().reply["datajson1"].toString(), kept);
    }
    // The same text, whole, is taken.
    EXPECT_NE(save(caller, seed, R"([{"plc":"café"}])"), "false");
}

// Where the disk has no room, as here where the file may not grow, the user is told so rather than that something went
// wrong, and nothing is changed.
TEST_F(Saving, ASaveOrSignInThatTheDiskHasNoRoomForIsAnsweredSoAndChangesNothing)
{
    const Caller caller = newStudent();
    // With the largest page count set to the present one, SQLite can still fill the pages it has
    // but cannot add another, and reports the database as full.
    const QString pages = store.db.value("PRAGMA page_count").toString();
    store.db.run(("PRAGMA max_page_count = " + pages.toStdString()).c_str());
    // What room is left in the pages of the sessions, which a sign-in adds to, and which the save renews.
    for (int failures = 0, made = 0; failures < 20; ++made)
        try {
            store.db.run(
                "INSERT INTO sessions (digest, user_id, started, seed, previous_seed) VALUES (?, ?, ?, '', '')",
                {QByteArray::number(made).repeated(4), caller.id.toInt(), now.toSecsSinceEpoch()});
        } catch (const DiskFull&) {
            // One failure does not end the filling, as another row may still find room in a page
            // where this one did not. The number goes up after a failure too, so no digest is
            // tried twice.
            ++failures;
        }
    // Taken after the filling, which itself adds sessions, so that a difference can come only from
    // the two requests.
    const QString before = everything();
    // In this test "save" and "signIn" are forms that hide the methods of those names. The
    // requests go to the service directly because the post() helper expects status 200.
    const Form save{
        {"schoolid", caller.session}, {"userid", caller.id},
        {"questiontosave", "bidmas"}, {"jsonfeed", R"([{"plc":")" + QString(20'000, 'p') + R"("}])"},
        {"scorefromquestion", "2"},   {"token123", rollingToken(caller.id, caller.reply["token"].toString())}};
    const Form signIn{{"schoolname", "DEMO"}, {"userid", "AMIRA"}, {"passwordid", scrambled("MAPLE42")}};
    for (const auto& [script, variables] :
         {std::pair("QuenSsavesecure3.php", save), std::pair("QuenSloginsecure2.php", signIn)}) {
        SCOPED_TRACE(script);
        const Response response = service.post(Scripts::pathOf(script), variables.encode());
        EXPECT_EQ(response.status, 507);
        EXPECT_THAT(response.document.content.toStdString(), testing::HasSubstr("disk is full"));
    }
    EXPECT_TRUE(everything() == before);
}

} // namespace
} // namespace mp::server
