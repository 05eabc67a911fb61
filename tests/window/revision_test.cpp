#include "revision/revision_calendar.h"
#include "window/learning_test.h"

#include <QJsonArray>
#include <QJsonObject>

namespace mp::test
{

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

    Day* day(int number) { return user.find<Day>(QString("settingmonth.day%1").arg(number)); }
    QDate today() const { return clock.now().date(); }
    static ScheduleEntry entry(QDate date, int plcid) { return {date.day(), date.month() - 1, date.year(), plcid}; }

    void tickEveryWeekday()
    {
        for (int weekday = 1; weekday <= 7; ++weekday)
            choose(QString("daysofweek.day%1").arg(weekday));
    }
};

TEST_F(RevisionTest, AStudentPlansADayPractisesItAndFindsThePlanAgain)
{
    const QDate planned = QDate(today().year(), today().month(), 14).addMonths(1);
    openOwnSchedule();
    EXPECT_FALSE(user.sees("dailychallenge.revisionschedulebutton"));
    choose("revisionschedule.monthup");
    for (const int number : {9, 14}) {
        chooseRow("revisionschedule", bidmasLabel);
        user.screenshot("revision-picked");
        choose(day(number));
    }
    EXPECT_EQ(session.revisionschedulearray, Schedule{entry(planned, bidmas->plcid)});
    EXPECT_EQ(row("revisionschedule", bidmasLabel)->alpha(), 0.5);
    EXPECT_EQ(day(14)->plan.rating, Rating::Red);

    choose(day(14));
    EXPECT_EQ(asked(), "bidmas: Question 1 out of 1");
    mark("rrw");
    choose("bidmas.backtomenu");
    EXPECT_TRUE(app.canvas.isReachable(day(14)));
    EXPECT_EQ(day(14)->date, planned);
    EXPECT_EQ(day(14)->plan.rating, Rating::Amber);

    choose("revisionschedule.savebutton");
    choose("revisionschedule.backtomenu");
    EXPECT_TRUE(user.sees("dailychallenge.revisionschedulebutton"));
    signOut();
    signIn("DEV");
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
    choose("autoplaceschedule.submitbutton");
    tickEveryWeekday();
    choose("autoplaceschedule.submitbutton");
    EXPECT_TRUE(session.revisionschedulearray.empty());

    for (int press = 0; press < 10; ++press)
        choose("autoplaceschedule.revisioncountinc");
    choose("autoplaceschedule.greenno");
    user.screenshot("revision-dialog");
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

TEST_F(RevisionTest, AnOddScheduleOpensAndAFailedSaveKeepsIt)
{
    signOut();
    const QJsonObject unknownSkill{
        {"day", "15"}, {"month", QString::number(today().month() - 1)}, {"year", today().year()}, {"task", "999"}};
    const QJsonObject impossibleDate{{"day", 31}, {"month", 40}, {"year", "soon"}, {"task", 1}};
    inject("QuenSloginsecure2.php", Fault::editedJson([&](QJsonObject& reply) {
               reply["revisionschedule"] = QJsonArray{unknownSkill, impossibleDate};
           }));
    signIn("DEV");
    openOwnSchedule();
    user.click(day(15));
    EXPECT_TRUE(flashes("noactivity"));
    EXPECT_TRUE(user.sees("takeatest"));

    for (const Fault& fault : {Fault::refusal(), Fault::errorStatus()}) {
        inject(saveSchedule, fault);
        user.click("revisionschedule.savebutton");
        EXPECT_TRUE(flashes());
        EXPECT_FALSE(user.sees("saving"));
        EXPECT_EQ(day(15)->text(), "1");
    }
}

} // namespace mp::test
