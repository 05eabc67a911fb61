/*
 * Drives runs of questions through the window and checks what the student sees, what is posted to
 * the save script and what a later sign-in brings back. A test starts a run, fills the boxes from
 * a string such as "rwb", and compares the recorded requests with the session's scores. Faults
 * must be injected before the action whose request they are meant for, since they wait in the
 * proxy's queue.
 */
#include "session/scores.h"
#include "window/learning_test.h"

#include <QJsonObject>

namespace mp::test {

using QuestionRunTest = LearningTest;

TEST_F(QuestionRunTest, AStudentPractisesASkillAndItsColourLasts)
{
    openListOf(bidmas);
    EXPECT_EQ(row("plcselection", bidmas->plc)->state(), ui::Row::Unrated);
    chooseRow("plcselection", bidmas->plc);
    choose("begintest");
    EXPECT_EQ(asked(), "bidmas: Question 1 out of 1");
    EXPECT_EQ(offered(), "skipquestion markit");
    EXPECT_FALSE(user.sees("takeatest") || user.sees("begintest") || user.sees("plcselection"));
    user.screenshot("run-open");

    mark("rwb");
    EXPECT_EQ(offered(), "resetquestion nextqu");
    const Form first = requests(save).at(0);
    EXPECT_EQ(first.find("questiontosave"), "bidmas");
    EXPECT_EQ(first.find("scorefromquestion"), "1");
    EXPECT_EQ(first.find("chosenplcid"), "112");
    EXPECT_EQ(first.find("engagementpoint"), "1");
    user.screenshot("run-marked");

    choose("exampleworking2");
    EXPECT_EQ(user.text("workingout.heading"), "Order of operations");
    for (const char* covered : {"bidmas.backtomenu", "resetquestion", "nextqu"})
        EXPECT_FALSE(app.canvas.isReachable(user.find(covered))) << covered;
    user.screenshot("run-working");
    choose("closebacktoquestion");

    choose("resetquestion");
    EXPECT_EQ(asked(), "bidmas: Question 1 out of 1");
    answer("rrr");
    user.click("markit");
    awaitReplies();
    // A new attempt carries a new token, unlike the repeat of a failed save, which keeps its own.
    EXPECT_NE(sent(save, "token123"), first.find("token123"));
    // After full marks the run moves on by itself. At this point it has taken its buttons away but
    // has not yet moved, and `finish` lets it reach the dialog.
    user.wait(990);
    EXPECT_EQ(offered(), "");
    EXPECT_FALSE(app.overlays.isBlocking());
    finish();
    ASSERT_TRUE(user.sees("greatjob"));
    user.screenshot("run-finished");

    choose("greatjob.submitbutton");
    EXPECT_TRUE(user.sees("plcselection") && user.sees("takeatest"));
    EXPECT_FALSE(user.sees("bidmas") || user.sees("greatjob") || user.sees("therapyvideo"));
    EXPECT_EQ(row("plcselection", bidmas->plc)->state(), ui::Row::Green);
    choose("plcselection.backtomenu");
    EXPECT_EQ(row("subtopicselection", "BIDMAS")->state(), ui::Row::Green);
    EXPECT_EQ(user.text("subtopicselection.score"), "All PLCs: 3/3");

    signOut();
    signIn("DEV");
    // Both saves of this run count, the 1 and the 3, though the skill list shows just the 3.
    EXPECT_EQ(user.text("dailychallenge.questioncount"), "2");
    openListOf(bidmas);
    EXPECT_EQ(row("plcselection", bidmas->plc)->state(), ui::Row::Green);
}

TEST_F(QuestionRunTest, SkippingBlanksAndLeavingSaveNothingButAZeroIsSaved)
{
    begin({bidmas, complements, skillByQuestion("trigonometry1")});
    EXPECT_TRUE(user.sees("therapyvideo") && user.sees("therapypowerpoint"));
    user.click("skipquestion");
    // The second press comes while the first is still moving the run on, so two presses skip one
    // question: the run stands at 2, not 3.
    choose("skipquestion");
    EXPECT_EQ(asked(), "arithmetic10: Question 2 out of 3");
    EXPECT_TRUE(!user.sees("therapyvideo") && user.sees("therapypowerpoint"));

    // With a blank left and nothing right, marking goes through on the screen but posts nothing.
    // Four wrong answers to the same question, further down, do post their 0.
    answer("wwwb");
    user.click("markit");
    user.clickAgain(user.find("nextqu")->sceneBoundingRect().center());
    finish();
    EXPECT_EQ(offered(), "resetquestion nextqu");
    choose("resetquestion");
    EXPECT_EQ(asked(), "arithmetic10: Question 2 out of 3");
    EXPECT_TRUE(requests(save).empty());

    mark("wwww");
    EXPECT_EQ(sent(save, "scorefromquestion"), "0");
    choose("nextqu");
    choose("trigonometry1.backtomenu");
    EXPECT_TRUE(user.sees("topicselection2"));
    EXPECT_EQ(offered(), "");
    EXPECT_EQ(requests(save).size(), 1u);
    // A skipped skill has no score at all, which is not the same as a score of 0.
    EXPECT_EQ(scoreOf(session.taskdata, *bidmas), std::nullopt);
}

TEST_F(QuestionRunTest, GoingThroughAgainAsksOnlyTheWeakQuestions)
{
    begin({bidmas, complements});
    mark("rrw");
    choose("nextqu");
    choose("skipquestion");
    choose("arithmetic10.backtomenu");
    ASSERT_TRUE(user.sees("greatjob"));

    user.click("greatjob.closebutton");
    choose("greatjob.submitbutton"); // too late: the dialog is leaving
    // bidmas got two of its three marks and is left out, while arithmetic10 has no score, so the
    // new run holds one question.
    EXPECT_EQ(asked(), "arithmetic10: Question 1 out of 1");
    EXPECT_EQ(offered(), "skipquestion markit");
}

TEST_F(QuestionRunTest, NothingMovesOnWhileASaveIsPending)
{
    begin({bidmas, complements});
    inject(save, Fault::late());
    mark("rww");
    // None of the three may act before the reply: the run still stands at question 1 after them.
    for (const char* control : {"nextqu", "resetquestion", "bidmas.backtomenu"})
        choose(control);
    EXPECT_TRUE(user.sees("saving"));
    EXPECT_EQ(asked(), "bidmas: Question 1 out of 2");

    releaseLateReply();
    choose("nextqu");
    EXPECT_EQ(asked(), "arithmetic10: Question 2 out of 2");
}

TEST_F(QuestionRunTest, AFailedSaveKeepsTheAnswersTheScoreAndTheToken)
{
    begin({bidmas});
    answer("rwr");
    const QString token = session.securitycode;
    // A pass starts from what the failed one before it left, so the same answers, score and token
    // must come through all five failures.
    for (const Fault& fault :
         {Fault::refusal(), Fault::diskFull(), Fault::errorStatus(), Fault::brokenReply(), Fault::noReply()}) {
        inject(save, fault);
        user.click("markit");
        // Only the server can tell why it failed; a full disk is the one cause that someone must mend before a try.
        const bool isDiskFull = fault.status == Fault::diskFull().status;
        awaitReplies();
        user.wait(1000);
        EXPECT_TRUE(user.sees("connectionerror"));
        EXPECT_EQ(user.text("connectionerror").contains("disk is full"), isDiskFull);
        if (isDiskFull)
            user.screenshot("save-disk-full");
        finish();
        // Without a stored result the run offers no `nextqu`; the student can save again or start
        // the question afresh.
        EXPECT_EQ(offered(), "markit resetquestion");
        EXPECT_EQ(user.text("markit"), "Save again");
        EXPECT_EQ(user.text("U2qu1ansbox2"), "999");
        EXPECT_EQ(sent(save, "scorefromquestion"), "2");
        EXPECT_EQ(sent(save, "token123"), token);
    }
    EXPECT_EQ(session.therapyquestionlogincount, 0);

    choose("resetquestion");
    // The 2 stays in the session after a reset, though no save of it succeeded.
    EXPECT_EQ(scoreOf(session.taskdata, *bidmas), 2);
    EXPECT_EQ(user.text("markit"), "Mark it");
    mark("rww");
    EXPECT_EQ(requests(save).size(), 6u);
    EXPECT_EQ(session.therapyquestionlogincount, 1);
}

TEST_F(QuestionRunTest, ASaveWhoseReplyWasLostIsSentAgainAndStoredOnce)
{
    begin({bidmas});
    answer("rwr");
    // This fault has no body, so the request does reach the server, and the status of the reply
    // then becomes 502.
    inject(save, Fault::lostReply());
    user.click("markit");
    EXPECT_TRUE(flashes());
    EXPECT_EQ(user.text("markit"), "Save again");
    choose("markit");
    EXPECT_EQ(session.therapyquestionlogincount, 1);
    EXPECT_EQ(offered(), "resetquestion nextqu");
    const std::vector<Form> sent = requests(save);
    ASSERT_EQ(sent.size(), 2u);
    // The repeat must be identical, token included. The count of 1 after the next sign-in shows
    // that the server took both as one result.
    EXPECT_EQ(sent[0].encode(), sent[1].encode());

    choose("bidmas.backtomenu");
    signOut();
    ASSERT_FALSE(session.isSignedIn());
    signIn("DEV"); // which counts the questions that the server holds
    EXPECT_EQ(session.therapyquestionlogincount, 1);
}

TEST_F(QuestionRunTest, LeavingAfterFullMarksStopsTheRunFromMovingOn)
{
    begin({bidmas});
    answer("rrr");
    user.click("markit");
    awaitReplies();
    // Leaves within the pause that follows full marks, then waits well beyond it, so that a move
    // still pending would show the dialog.
    user.wait(800);
    choose("bidmas.backtomenu");
    user.wait(2000);
    EXPECT_TRUE(user.sees("topicselection2"));
    EXPECT_FALSE(user.sees("greatjob"));
}

TEST_F(QuestionRunTest, ResultsThatTheRunDidNotTouchGoBackAsTheyCame)
{
    // The first entry names an unknown skill and has an odd shape, with an object for its list and
    // a score in quotes. The second is for bidmas, but with its data as a string and another
    // topic. Keys stand in alphabetical order, as QJsonObject keeps them, so that the posted text
    // can be compared whole.
    const QString stranger = R"({"data":{"0":{"score":"3","task":"gone"}},"extra":1,"plc":"I can juggle"})";
    const QString misfiled =
        R"({"data":"[]","keyarea":"BIDMAS","plc":"I can apply BIDMAS order of operations","topic":"Old"})";
    signOut();
    inject("QuenSloginsecure2.php",
           Fault::editedJson([&](QJsonObject& reply) { reply["datajson1"] = '[' + stranger + ',' + misfiled + ']'; }));
    signIn("DEV");
    begin({bidmas});
    mark("rrw");
    // The first entry comes back unchanged. The bidmas entry is rebuilt with the new score, and
    // its topic turns from "Old" to "Number".
    EXPECT_EQ(sent(save, "jsonfeed"), '[' + stranger + R"(,{"data":[{"score":2,"task":"bidmas"}],"keyarea":"BIDMAS",)" +
                                          R"("plc":"I can apply BIDMAS order of operations","topic":"Number"}])");
}

// Every skill of the catalogue has its question, but a newer server may name one that this version does not know.
TEST_F(QuestionRunTest, ASkillFromOutsideTheCatalogueIsPassedOverWithItsMessage)
{
    const PlcEntry unwritten{.plcid = 999, .question = "unwritten", .plc = "I can juggle", .marks = 2};
    begin({&unwritten, bidmas});
    EXPECT_EQ(asked(), "bidmas: Question 1 out of 1");
    choose("bidmas.backtomenu");

    app.context.learning->transitiontochoosenchallenge({&unwritten}, RunOrigin::ChallengeMenu, Asking::WeakOnly);
    user.wait(1200);
    EXPECT_TRUE(user.sees("shortmessage") && user.sees("topicselection2") && user.sees("takeatest"));
    EXPECT_EQ(user.text("shortmessage"), "There are no questions for this choice yet.");
    user.screenshot("run-empty");
}

// A run passes over none of the catalogue's skills.
TEST_F(QuestionRunTest, ARunOfTheWholeCatalogueAsksEverySkill)
{
    std::vector<const PlcEntry*> everything;
    // Taken by reference, since the address of a copy would not outlast its turn of the loop.
    for (const PlcEntry& skill : builtInCatalogue())
        everything.push_back(&skill);
    begin(everything);
    EXPECT_THAT(asked().toStdString(), testing::EndsWith(": Question 1 out of 246"));
}

TEST_F(QuestionRunTest, EveryGapRunHandsTheReportsBackToGapAnalysis)
{
    for (const RunOrigin origin : {RunOrigin::GapCalendar, RunOrigin::GapPaper, RunOrigin::FeedForward}) {
        app.context.learning->transitiontochoosenchallenge({bidmas}, origin, Asking::Every);
        finish();
        // Empty during the run, so the value found after leaving must have been set again.
        EXPECT_EQ(session.selection.menuscreen, "");
        choose("bidmas.backtomenu");
        EXPECT_EQ(session.selection.menuscreen, "Gap analysis");
    }
}

} // namespace mp::test
