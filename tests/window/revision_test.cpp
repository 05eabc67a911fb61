/*
 * Tests the revision schedule as a student, a teacher in a consultation and a student with an exam
 * paper see it. The three screens work on `session.revisionschedulearray`. Picking a skill and
 * then a day places the skill, a further press on the day starts a run for a student, and the
 * marks colour the day. The save button sends the plan to the server, so tests sign in again to
 * see whether it lasted. Dates come from the test's clock, which `user.wait` moves on.
 */
#include "revision/revision_calendar.h"
#include "session/skill_label.h"
#include "window/learning_test.h"

#include <QJsonArray>
#include <QJsonObject>

namespace mp::test {

class RevisionTest : public LearningTest
{
protected:
    inline static const QString saveSchedule = "QuenSsaverevisionschedule.php";
    inline static const char* const bidmasLabel = "4. Apply BIDMAS order of operations";

    void openOwnSchedule()
    {
        choose("summaryprofile");
        choose("dailychallenge.revisionschedulebutton");
    }

    void signInAs(const QString& userid)
    {
        signOut();
        signIn(userid);
    }

    static QString labelOf(const char* question) { return ui::qs(skillLabel(*skillByQuestion(question), 0)); }

    Day* day(int number) { return user.find<Day>(QString("settingmonth.day%1").arg(number)); }
    QDate today() const { return clock.now().date(); }
    // Months count from 0 here, as in the server's data: 14 March becomes day 14, month 2.
    static ScheduleEntry entry(QDate date, int plcid) { return {date.day(), date.month() - 1, date.year(), plcid}; }

    void tickEveryWeekday()
    {
        for (int weekday = 1; weekday <= 7; ++weekday)
            choose(QString("daysofweek.day%1").arg(weekday));
    }
};

TEST_F(RevisionTest, AStudentPlansADayPractisesItAndFindsThePlanAgain)
{
    // Counted from the 14th, which every month has, so adding a month does not change the day. One
    // press of `monthup` shows the same month.
    const QDate planned = QDate(today().year(), today().month(), 14).addMonths(1);
    openOwnSchedule();
    EXPECT_FALSE(user.sees("dailychallenge.revisionschedulebutton"));
    choose("revisionschedule.monthup");
    // The same skill goes to the 9th and then to the 14th. It moves rather than doubles, so one
    // entry is expected.
    for (const int number : {9, 14}) {
        chooseRow("revisionschedule", bidmasLabel);
        user.screenshot("revision-picked");
        choose(day(number));
    }
    // A repeated click must not count as the press that starts the run.
    user.clickAgain(day(14)->sceneBoundingRect().center());
    finish();
    ASSERT_TRUE(user.sees("revisionschedule"));
    EXPECT_EQ(session.revisionschedulearray, Schedule{entry(planned, bidmas->plcid)});
    EXPECT_EQ(row("revisionschedule", bidmasLabel)->state(), ui::Row::Dimmed);
    EXPECT_EQ(day(14)->plan.rating, Rating::Red);

    choose(day(14));
    EXPECT_EQ(asked(), "bidmas: Question 1 out of 1");
    // Two of three marks turn the day from red to amber.
    mark("rrw");
    choose("bidmas.backtomenu");
    EXPECT_TRUE(app.canvas.isReachable(day(14)));
    EXPECT_EQ(day(14)->date, planned);
    EXPECT_EQ(day(14)->plan.rating, Rating::Amber);

    user.click("revisionschedule.savebutton");
    awaitReplies();
    EXPECT_TRUE(user.sees("saving"));
    // A screen that is leaving opens no dialog.
    user.click("revisionschedule.backtomenu");
    choose("revisionschedule.autobutton");
    EXPECT_TRUE(app.canvas.isReachable(user.find("dailychallenge.revisionschedulebutton")));
    signInAs("DEV");
    openOwnSchedule();
    choose("revisionschedule.monthup");
    EXPECT_EQ(day(14)->text(), "1");
}

TEST_F(RevisionTest, AutomaticPlacementWantsItsChoicesAndStartsFromTheDayItIsNow)
{
    openOwnSchedule();
    chooseRow("revisionschedule", bidmasLabel);
    choose("revisionschedule.monthdown");
    choose("revisionschedule.autobutton");
    // Neither this press nor the next places anything: first no weekday is ticked, and then the
    // choices made further down are still missing.
    choose("autoplaceschedule.submitbutton");
    tickEveryWeekday();
    choose("autoplaceschedule.submitbutton");
    EXPECT_TRUE(session.revisionschedulearray.empty());

    // Ten presses give nine a day, the highest count, so 180 skills fill 20 days, from today to 19
    // days ahead.
    for (int press = 0; press < 10; ++press)
        choose("autoplaceschedule.revisioncountinc");
    choose("autoplaceschedule.greenno");
    user.screenshot("revision-dialog");
    // Three days, in milliseconds, pass with the dialog open. `today` reads the clock afresh, so
    // the plan must start from the new date, and the calendar must return from the earlier month
    // to show it.
    user.wait(3 * 24 * 3600 * 1000);
    choose("autoplaceschedule.submitbutton");
    user.screenshot("revision-placed");

    // Tier F has 180 skills, at nine a day.
    ASSERT_EQ(session.revisionschedulearray.size(), 180u);
    EXPECT_EQ(day(today().day())->date, today());
    EXPECT_EQ(day(today().day())->text(), "9");
    EXPECT_EQ(planFor(session.revisionschedulearray, {}, today().addDays(-1)).activitycounter, 0);
    EXPECT_EQ(planFor(session.revisionschedulearray, {}, today().addDays(19)).activitycounter, 9);

    // The earlier pick went when the list was rebuilt.
    choose("revisionschedule.clearallbutton");
    choose(day(20));
    EXPECT_TRUE(session.revisionschedulearray.empty());
}

TEST_F(RevisionTest, TheKeyboardGoesFromASkillToTheCalendarAndBack)
{
    openOwnSchedule();
    choose("revisionschedule.monthup");
    row("revisionschedule", bidmasLabel)->setFocus(Qt::TabFocusReason);
    // Space picks the skill and hands the focus to the calendar, Right goes on to the 2nd, and the
    // second Space places the skill and hands the focus back.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Space})
        user.press(key);
    EXPECT_EQ(day(2)->plan.skills, Skills{bidmas});
    EXPECT_TRUE(row("revisionschedule", bidmasLabel)->hasFocus());
}

TEST_F(RevisionTest, ATeacherPlansInAConsultationAndTheStudentFindsThePlan)
{
    signInAs("TEACHER");
    choose("classanalysis");
    chooseRow("yeargroupselect", "11");
    chooseRow("groupselect2", "11A");
    chooseRow("topicselection4", "Consultation");
    chooseRow("studentregisterselect", "FINN");
    choose("consultationscreen.revisionschedulebutton");
    const QString screen = "consultationrevisionschedule";
    EXPECT_EQ(user.text(screen + ".studentname"), "FINN");

    // He has two of the three marks. The day does not run.
    chooseRow(screen, bidmasLabel);
    choose(day(today().day()));
    // The press before this placed the skill. This one would start a run on a student's own
    // schedule, but here the screen stays.
    choose(day(today().day()));
    EXPECT_TRUE(user.sees(screen) && user.sees("logout"));
    EXPECT_EQ(day(today().day())->plan.rating, Rating::Amber);
    choose(screen + ".backtomenu");
    choose("consultationscreen.revisionschedulebutton");
    // The plan was not saved before leaving, so it is the session that kept it.
    EXPECT_EQ(session.revisionschedulearray, Schedule{entry(today(), bidmas->plcid)});

    // His tier has 187 skills, and the green ones come last.
    choose(screen + ".autobutton");
    tickEveryWeekday();
    choose("consultationautoplaceschedule.greenyes");
    choose("consultationautoplaceschedule.submitbutton");
    user.screenshot("revision-consultation");
    // Copied, because the sign-ins that follow replace the session's schedule.
    const Schedule plan = session.revisionschedulearray;
    ASSERT_EQ(plan.size(), 187u);
    EXPECT_EQ(day(today().day())->text(), "1");
    EXPECT_NE(day(today().day())->plan.rating, Rating::Green);
    choose(screen + ".savebutton");

    signInAs("FINN");
    EXPECT_EQ(session.revisionschedulearray, plan);
    // At one skill a day the 187 run from day 0 to day 186, and the last is a green one.
    EXPECT_EQ(planFor(plan, session.taskdata, today().addDays(186)).rating, Rating::Green);
    openOwnSchedule();
    EXPECT_EQ(day(today().day())->text(), "1");
    signInAs("TEACHER");
    EXPECT_TRUE(session.revisionschedulearray.empty());
}

TEST_F(RevisionTest, AStudentPlansFromAPaperRoundWhatIsPlannedAlready)
{
    const QString screen = "gaprevisionschedule";
    const auto openPapersSchedule = [this] {
        choose(partOf(user.row("gapsheetselection.scrollPaneworm", "Year 11 autumn mock"), "revisionschedule"));
    };
    signInAs("FINN");
    // Set after the sign-in, which would replace it. This skill is not in the paper's list, but it
    // takes up a place today.
    session.revisionschedulearray = {entry(today(), complements->plcid)};
    choose("gapanalysis");
    choose("edexcel");
    openPapersSchedule();
    // He has never met three of the paper's nine skills.
    EXPECT_THAT(user.rows(screen + ".scrollPaneworm"),
                testing::ElementsAre(bidmasLabel, labelOf("fdp1"), labelOf("fdp5b"), labelOf("fdp8"),
                                     labelOf("pythagoras1"), labelOf("trigonometry1")));

    choose(screen + ".monthup");
    chooseRow(screen, bidmasLabel);
    choose(day(14));
    EXPECT_EQ(day(14)->plan.rating, Rating::Amber);
    choose(day(14));
    EXPECT_EQ(asked(), "bidmas: Question 1 out of 1");
    EXPECT_FALSE(user.sees(screen) || user.sees("gapsheetselection") || user.sees("examboardchoice"));
    mark("rww");
    choose("bidmas.backtomenu");
    user.screenshot("revision-gap-returned");
    EXPECT_EQ(day(14)->plan.rating, Rating::Red);
    EXPECT_TRUE(app.canvas.isReachable(day(14)));
    // They can be seen beneath the schedule but not pressed until it closes.
    for (const char* beneath : {"edexcel", "other", "filteronoff"})
        EXPECT_TRUE(user.sees(beneath) && !app.canvas.isReachable(user.find(beneath))) << beneath;

    choose(screen + ".autobutton");
    tickEveryWeekday();
    choose("gapautoplaceschedule.revisioncountinc");
    user.screenshot("revision-gap-dialog");
    choose("gapautoplaceschedule.submitbutton");
    const auto on = [this](int ahead, const char* key) {
        return entry(today().addDays(ahead), skillByQuestion(key)->plcid);
    };
    // arithmetic10 already takes one of today's two places, so bidmas fills the other, and the
    // remaining five go two, two and one. bidmas has left the 14th, as a skill is planned once.
    const Schedule plan{on(0, "arithmetic10"), on(0, "bidmas"),      on(1, "fdp1"),         on(1, "fdp5b"),
                        on(2, "fdp8"),         on(2, "pythagoras1"), on(3, "trigonometry1")};
    EXPECT_EQ(session.revisionschedulearray, plan);
    choose(screen + ".savebutton");
    choose(screen + ".backtomenu");
    for (const char* uncovered : {"edexcel", "other", "filteronoff"})
        EXPECT_TRUE(app.canvas.isReachable(user.find(uncovered))) << uncovered;

    signInAs("FINN");
    EXPECT_EQ(session.revisionschedulearray, plan);
    choose("gapanalysis");
    choose("edexcel");
    openPapersSchedule();
    user.screenshot("revision-gap");
    EXPECT_EQ(day(today().day())->text(), "2");
}

TEST_F(RevisionTest, AnOddScheduleOpensAndAFailedSaveKeepsIt)
{
    signOut();
    // One entry has a skill outside the catalogue and some numbers written as strings, the other a
    // date that cannot exist. The screen must open with both.
    const QJsonObject unknownSkill{
        {"day", "15"}, {"month", QString::number(today().month() - 1)}, {"year", today().year()}, {"task", "999"}};
    const QJsonObject impossibleDate{{"day", 31}, {"month", 40}, {"year", "soon"}, {"task", 1}};
    inject("QuenSloginsecure2.php", Fault::editedJson([&](QJsonObject& reply) {
               reply["revisionschedule"] = QJsonArray{unknownSkill, impossibleDate};
           }));
    signIn("DEV");
    openOwnSchedule();
    // The day counts the unknown skill but has no question to ask, so a notice flashes and no run
    // starts.
    user.click(day(15));
    EXPECT_TRUE(flashes("noactivity"));
    EXPECT_TRUE(user.sees("takeatest"));

    // After a failed save the saving notice goes, and the plan is still on its day.
    for (const Fault& fault : {Fault::refusal(), Fault::errorStatus()}) {
        inject(saveSchedule, fault);
        user.click("revisionschedule.savebutton");
        EXPECT_TRUE(flashes());
        EXPECT_FALSE(user.sees("saving"));
        EXPECT_EQ(day(15)->text(), "1");
    }
}

} // namespace mp::test
