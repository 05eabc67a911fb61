/*
 * Drives a student's window from menu to question and back, checking after each step which screens
 * show, which question is asked and how rows are coloured. Most tests first fill the session with
 * scores, homework or papers, then open the screen that reads them. Lists, search, homework,
 * papers and the daily challenge all end in the same kind of run, so its "Question n out of m"
 * line shows which skills a route let through.
 */
#include "screen/topic_pie.h"
#include "ui/scroll_pane.h"
#include "window/learning_test.h"

namespace mp::test {

using ChoosingTest = LearningTest;
using testing::ElementsAre;

TEST_F(ChoosingTest, SkillsChosenInSeveralListsMakeOneRun)
{
    session.taskdata = resultsOf({{"bidmas", 3}, {"numberops1", 2}, {"arithmetic17", 8}, {"arithmetic18", 1}});
    choose("takeatest");
    EXPECT_THAT(user.rows("topicselection.scrollPaneworm"),
                ElementsAre("Search For A Specific Question", "Algebra", "Geometry and Measure", "Number",
                            "Probability", "Ratio and Proportion", "Statistics"));
    user.screenshot("lists-topics");
    chooseRow("topicselection", "Number");
    user.screenshot("lists-key-areas");
    chooseRow("subtopicselection", "BIDMAS");
    chooseRow("plcselection", bidmas->plc);
    // A second press takes the skill out again. With nothing chosen the begin button goes, and the
    // row falls back to the colour of its recorded 3 marks. The third press below chooses it again
    // for the run.
    chooseRow("plcselection", bidmas->plc);
    EXPECT_FALSE(user.sees("begintest"));
    EXPECT_EQ(row("plcselection", bidmas->plc)->state(), ui::Row::Green);
    chooseRow("plcselection", bidmas->plc);

    choose("plcselection.backtomenu");
    chooseRow("subtopicselection", "Integers");
    EXPECT_EQ(user.rows("plcselection.scrollPaneworm").first(), "I can operate with integers"); // the lowest grade
    user.screenshot("lists-skills");
    chooseRow("plcselection", complements->plc);
    user.screenshot("lists-chosen");
    choose("plcselection.backtomenu");
    chooseRow("subtopicselection", "BIDMAS");
    // The choice outlives its list: this row is still chosen after the visit to Integers, so the
    // run holds two skills, bidmas first and arithmetic10 second.
    EXPECT_EQ(row("plcselection", bidmas->plc)->state(), ui::Row::Chosen);

    choose("begintest");
    EXPECT_EQ(asked(), "bidmas: Question 1 out of 2");
    choose("skipquestion");
    choose("arithmetic10.backtomenu");
    // Leaving a run opens the list of the question that was left, here Integers, although BIDMAS
    // was the last list open. The choice is emptied too, so the row shows its own state again.
    EXPECT_EQ(user.text("plcselection.title"), "Integers");
    EXPECT_EQ(row("plcselection", complements->plc)->state(), ui::Row::Unrated);
    choose("plcselection.backtomenu");
    choose("subtopicselection.backtomenu");
    EXPECT_TRUE(user.sees("topicselection"));
    EXPECT_FALSE(user.sees("subtopicselection") || user.sees("plcselection") || user.sees("begintest"));
}

TEST_F(ChoosingTest, TheSearchJoinsTheChoiceAndAsksWhatIsWeak)
{
    session.taskdata = resultsOf({{"bidmas", 3}});
    openListOf(complements);
    chooseRow("plcselection", complements->plc);
    choose("plcselection.backtomenu");
    choose("subtopicselection.backtomenu");
    chooseRow("topicselection", "Search For A Specific Question");
    user.type("searchplclist.studentname", "no such thing");
    EXPECT_EQ(user.text("searchplclist.scrollPaneworm"), "No skill matches this search.");
    choose("searchplclist.backtomenu");
    chooseRow("topicselection", "Search For A Specific Question");
    // Coming back to the search clears the old words, so the whole list shows and not the message
    // for no match.
    EXPECT_EQ(user.find<ui::List>("searchplclist.scrollPaneworm")->count(), 185);
    user.screenshot("search");

    user.type("searchplclist.studentname", "bidm");
    // Choosing a found skill starts the run at once, with no begin button. The run takes in the
    // skill chosen earlier but leaves out bidmas, which already has its full 3 marks, so one
    // question remains of two.
    chooseRow("searchplclist", bidmas->plc);
    EXPECT_EQ(asked(), "arithmetic10: Question 1 out of 1");
    EXPECT_FALSE(user.sees("searchplclist"));
}

TEST_F(ChoosingTest, TwoQuickMenuPressesLeaveOneScreen)
{
    user.click("takeatest");
    user.wait(200);
    // The second press comes before the first has settled; whatever the first still has to do must
    // not bring its own list up over this screen.
    choose("skillsoverview");
    EXPECT_TRUE(user.sees("topicselection2"));
    EXPECT_FALSE(user.sees("topicselection") || user.sees("choosetext"));
}

TEST_F(ChoosingTest, HomeworkIsAskedWholeAndPastHomeworkLeavesTheRecordAlone)
{
    session.taskdata = resultsOf({{"bidmas", 3}, {"trigonometry1", 2}});
    session.homeworkdata = {"bidmas", "trigonometry1"};
    session.homeworkdataall = {"arithmetic10", "bidmas", "trigonometry1"};
    choose("skillsoverview");
    user.screenshot("challenges");
    chooseRow("topicselection2", "Homework task");
    // Set homework is asked in full, even though both skills already have full marks.
    EXPECT_EQ(asked(), "bidmas: Question 1 out of 2");
    choose("bidmas.backtomenu");
    chooseRow("topicselection2", "Past homework tasks");
    // Only arithmetic10 is asked, as the other two past skills are also in the current homework.
    EXPECT_EQ(asked(), "arithmetic10: Question 1 out of 1");
    choose("arithmetic10.backtomenu");

    chooseRow("topicselection2", "Homework results");
    EXPECT_THAT(pageScript().toStdString(), testing::HasSubstr("homework"));
    closePage();
    choose("summaryprofile");
    // The current homework counts 3 + 2 of 5 marks. The full record adds the 4 marks of
    // arithmetic10, which was opened but not answered, giving 5 of 9.
    EXPECT_THAT(user.text("dailychallenge.lastaccessed").toStdString(),
                testing::EndsWith("Last homework: 5/5, Full homework record: 5/9"));
}

TEST_F(ChoosingTest, APaperShowsItsMessageUntilDismissedUnlessItHasNoQuestions)
{
    session.predictedpaperchallenges = {{"Mock", "No calculator, please.", {"bidmas"}, "10", "F"},
                                        {"Withdrawn", "Never seen", {"gone"}, "10", "F"}};
    choose("skillsoverview");
    // The paper's only key matches no skill, so neither a run nor its message opens.
    chooseRow("topicselection2", "Withdrawn");
    EXPECT_TRUE(user.sees("topicselection2"));
    EXPECT_FALSE(user.sees("preparationscreen"));

    chooseRow("topicselection2", "Mock");
    EXPECT_EQ(user.text("messagetoshow"), "No calculator, please.");
    user.screenshot("paper-message");
    choose("preparationscreen.loginbutton");
    EXPECT_FALSE(user.sees("preparationscreen"));
    choose("bidmas.backtomenu");

    chooseRow("topicselection2", "Mock");
    // The question is left with the message still up. The message stays in reach over the next
    // screen too, and only signing out takes it away here.
    choose("bidmas.backtomenu");
    choose("takeatest");
    EXPECT_TRUE(app.canvas.isReachable(user.find("preparationscreen.loginbutton")));
    signOut();
    EXPECT_FALSE(user.sees("preparationscreen"));
}

TEST_F(ChoosingTest, TheDailyChallengeAsksOneOfTheWeakestAndReturnsToItsList)
{
    std::vector<TaskScore> scores;
    // Each skill gets full marks except these two, which get 2, so the challenge can pick only one
    // of them. The loop must go by reference, since the skills are told apart by address.
    for (const PlcEntry& skill : builtInCatalogue())
        scores.push_back({std::string(skill.question), &skill == bidmas || &skill == complements ? 2 : skill.marks});
    session.taskdata = resultsOf(scores);
    choose("summaryprofile");
    choose("dailychallenge.yesbutton");
    const QString question = asked();
    const bool isBidmas = question == "bidmas: Question 1 out of 1";
    EXPECT_TRUE(isBidmas || question == "arithmetic10: Question 1 out of 1");
    EXPECT_FALSE(user.sees("dailychallenge"));

    choose("skipquestion");
    // Closing the dialog goes back to the same question, while its submit button ends the run and
    // opens the list that holds the skill.
    choose("greatjob.closebutton");
    EXPECT_EQ(asked(), question);
    choose("skipquestion");
    choose("greatjob.submitbutton");
    EXPECT_TRUE(user.sees("plcselection"));
    EXPECT_EQ(user.text("plcselection.title"), isBidmas ? "BIDMAS" : "Integers");
}

TEST_F(ChoosingTest, WithNoTierTheDailyChallengeComesBackToAnEmptyDashboard)
{
    session.chosentier = "0";
    choose("summaryprofile");
    EXPECT_EQ(user.find<TopicPie>("dailychallenge.Number")->shares(), std::nullopt);
    EXPECT_EQ(user.text("dailychallenge.explanation"), "No skills count here until your teacher sets your tier.");
    // With no skill to draw from, no run starts and the dashboard stays up; the menu must still
    // work afterwards.
    choose("dailychallenge.yesbutton");
    EXPECT_TRUE(user.sees("dailychallenge"));
    EXPECT_FALSE(user.sees("plcselection"));
    user.screenshot("dashboard-empty");
    choose("takeatest");
    EXPECT_TRUE(user.sees("topicselection"));
}

TEST_F(ChoosingTest, AReturningStudentMeetsTheDashboard)
{
    EXPECT_FALSE(user.sees("dailychallenge"));
    signOut();
    signIn("AMIRA");
    EXPECT_TRUE(user.sees("dailychallenge"));
    EXPECT_EQ(user.text("dailychallenge.videocount"), "53");
    // A red share below 1 means that the pie counts some results that are not red.
    EXPECT_LT(user.find<TopicPie>("dailychallenge.Algebra")->shares().value().redEnd, 1);
    EXPECT_THAT(user.text("dailychallenge.explanation").toStdString(), testing::StartsWith("Red, amber and green"));
    user.screenshot("dashboard");
    choose("dailychallenge.plcreportbutton");
    EXPECT_EQ(pageScript(), "QuenSmysummary.php");
}

} // namespace mp::test
