/*
 * Follows a teacher from a year group to a class and on to its analysis pages, passwords,
 * consultations and scoreboard, and a student to the scoreboard of their own year. Each step may
 * fetch data, so tests give it failing, late and sparse replies and check that the window stays on
 * the step before, or shows the latest choice. Pages that open outside the screens are read
 * through a shared helper, which also checks the script that served them. Rows are found by their
 * words, so the names and classes of the demo school are part of what is expected.
 */
#include "screen/topic_pie.h"
#include "window/staff_test.h"

namespace mp::test {
namespace {

const QString groupList = "QuenSgrouplist.php";
const QString consultationData = "QuenSstudentregisterconsultationdata.php";
const QString staffScoreboard = "QuenSstaffscoreboard.php";

class Classes : public StaffTest
{
protected:
    // Ends at the analysis menu of 11A, the class whose six students the register tests expect.
    void openAnalysisMenu()
    {
        choose("classanalysis");
        pick("yeargroupselect", "11");
        pick("groupselect2", "11A");
    }

    void openRegister()
    {
        openAnalysisMenu();
        pick("topicselection4", "Consultation");
    }

    // Presses a button inside the row, not the row itself. The same list also serves the password
    // forms, so the scoreboard must have been chosen first.
    void showScoreboardOf(const QString& group) { choose(partOf(rowOf("groupselect", group), "onscreenbutton")); }

    // The tag of each row of a scoreboard.
    QStringList tagsOf(const QString& table)
    {
        // Keeps the last word of each tag, and an empty string for a row without one, so that
        // positions match those of the rows. Rows are looked up again by their words, which must
        // therefore differ from one another.
        QStringList tags;
        for (const QString& words : rowsOf(table)) {
            const ui::Item* tag = partOf(rowOf(table, words), "tag");
            tags.append(tag ? tag->text().section(' ', -1) : "");
        }
        return tags;
    }
};

TEST_F(Classes, OnlyAGoodReplyToTheNewestYearOpensItsClasses)
{
    choose("classanalysis");
    user.screenshot("year-groups");
    EXPECT_THAT(rowsOf("yeargroupselect"), ElementsAre("7", "8", "9", "10", "11"));
    for (const Fault& fault : fetchFailures()) {
        inject(groupList, fault);
        user.click(rowOf("yeargroupselect", "11"));
        EXPECT_TRUE(flashes());
        EXPECT_TRUE(user.sees("yeargroupselect") && !user.sees("groupselect2"));
    }

    // Year 11 is asked for and its reply held, then year 10 is chosen. When the older reply comes
    // at last, the classes of year 10 must stay.
    inject(groupList, Fault::late());
    pick("yeargroupselect", "11");
    pick("yeargroupselect", "10");
    releaseLateReply();
    user.screenshot("classes-analysis");
    EXPECT_THAT(rowsOf("groupselect2"), ElementsAre("The Quarnel / Usage data report", "ALL", "10A", "10B"));

    choose("groupselect2.backtomenu");
    // Year 7 has no classes, which is a good answer: the screen opens empty and nothing flashes.
    user.click(rowOf("yeargroupselect", "7"));
    EXPECT_FALSE(flashes());
    EXPECT_TRUE(user.sees("groupselect2"));
    EXPECT_THAT(rowsOf("groupselect2"), IsEmpty());
}

TEST_F(Classes, ThePasswordsOfAClassOpenInThreeForms)
{
    choose("classlists");
    choose("passwords");
    pick("yeargroupselect", "11");
    user.screenshot("classes-passwords");
    EXPECT_THAT(rowsOf("groupselect"), ElementsAre("ALL", "11A", "11B"));
    const ui::Item* row = rowOf("groupselect", "11B");
    // Ben is in 11B and Amira is not, so his password must be found and, in the CSV, her name must
    // be missing. For the PDF only the marker that such files start with is looked for, as its
    // text cannot be searched plainly.
    EXPECT_THAT(readPage(partOf(row, "onscreenbutton"), "QuenSonscreenanalysistest.php"), HasQText(passwordOf("BEN")));
    EXPECT_THAT(readPage(partOf(row, "pdf"), "QuenSexporttopdf.php"), HasQText("%PDF"));
    const QString csv = readPage(partOf(row, "csv"), "QuenSexporttocsv.php");
    EXPECT_TRUE(csv.contains(passwordOf("BEN")) && !csv.contains("AMIRA"));
}

TEST_F(Classes, EveryAnalysisOpensInEachOfItsForms)
{
    openAnalysisMenu();
    user.screenshot("analysis-menu");
    readPage(rowOf("topicselection4", "Effort and attainment"), "QuenSeffortquadrant.php");
    readPage(rowOf("topicselection4", "Revision plan monitor"), "revisionschedulemonitor.php");

    const QStringList captions = rowsOf("topicselection4");
    // The loop below checks only what it is given, so a short list has to fail here. Of the 18
    // rows it leaves out the first three, and the other 15 with four buttons each make 60 pages.
    ASSERT_EQ(captions.size(), 18);
    for (const QString& caption : captions.mid(3)) {
        SCOPED_TRACE(caption.toStdString());
        const auto button = [&](const char* name) { return partOf(rowOf("topicselection4", caption), name); };
        EXPECT_THAT(readPage(button("activity1"), "QuenSclassanalysis.php"), HasQText("AMIRA"));
        EXPECT_THAT(readPage(button("activity2"), "QuenSclassanalysispdf.php"), HasQText("%PDF"));
        EXPECT_THAT(readPage(button("activity3"), "QuenSclassanalysiscsv.php"), HasQText("AMIRA"));
        EXPECT_THAT(readPage(button("activity4"), "QuenSexporttopdfworksheet.php"), HasQText("%PDF"));
    }
    // The query is that of the last page opened. Its topic holds slashes and spaces, which must
    // come through the address unchanged.
    EXPECT_EQ(pageQuery().find("chosentopic"), "Grade 7/8/9 challenge");
    EXPECT_EQ(pageQuery().find("classname"), "11A");

    choose("topicselection4.backtomenu");
    readPage(rowOf("groupselect2", "The Quarnel / Usage data report"), "QuenSclassanalysisusagedata.php");
}

TEST_F(Classes, AConsultationShowsOneStudentAndLeavesTheTeachersOwnRecordAlone)
{
    // A copy taken before any student is opened, to show that loading a student's data leaves the
    // teacher's own session fields alone.
    const Session before = session;
    openRegister();
    user.screenshot("register");
    EXPECT_THAT(rowsOf("studentregisterselect"), ElementsAre("AMIRA", "ELLA", "FINN", "GRACE", "HASSAN", "ISLA"));
    pick("studentregisterselect", "ELLA");
    user.screenshot("consultation");
    EXPECT_EQ(user.text("consultationscreen.studentname"), "ELLA");
    EXPECT_EQ(user.text("consultationscreen.videocount"), "6");
    EXPECT_EQ(user.text("consultationscreen.powerpointcount"), "7");
    // A red share below 1 means that the pie is not wholly red, so Ella's results were really
    // drawn.
    EXPECT_LT(user.find<TopicPie>("consultationscreen.Number")->shares().value().redEnd, 1);
    EXPECT_EQ(session.lastaccess, before.lastaccess);
    EXPECT_EQ(session.homeworkdataall, before.homeworkdataall);
    EXPECT_THAT(readPage(user.find("consultationscreen.plcreportbutton"), "QuenSconsultationsummary.php"),
                HasQText("ELLA"));

    choose("consultationscreen.backtomenu");
    // The reply is good but nearly bare. Each missing field must fall back to its default instead
    // of keeping Ella's: her 6 videos become 0, and the pie has no shares at all.
    inject(consultationData, Fault::reply({{"var1", R"({"status":"success","homework":""})"}}));
    pick("studentregisterselect", "FINN");
    EXPECT_EQ(user.text("consultationscreen.lastaccessed"),
              "Last accessed: Unknown, Last homework: 0/0, Full homework record: 0/0");
    EXPECT_EQ(user.text("consultationscreen.videocount"), "0");
    EXPECT_FALSE(user.find<TopicPie>("consultationscreen.Number")->shares());

    choose("consultationscreen.backtomenu");
    choose("studentregisterselect.backtomenu");
    EXPECT_TRUE(user.sees("topicselection4"));
}

TEST_F(Classes, EachConsultationHandsItsOwnStudentsScheduleToTheCalendar)
{
    const QString save = "QuenSsaveconsultationrevisionschedule.php";
    // Opens a student, saves the schedule untouched and returns the tasks that were sent. It steps
    // back twice to the register, so it can be called again for the next student.
    const auto savedScheduleOf = [&](const QString& name) {
        pick("studentregisterselect", name);
        choose("consultationscreen.revisionschedulebutton");
        choose("consultationrevisionschedule.savebutton");
        // The save must name the student whose consultation was fetched, not one opened earlier.
        EXPECT_EQ(sent(save, "selectedstudent"), sent(consultationData, "selectedstudent"));
        choose("consultationrevisionschedule.backtomenu");
        choose("consultationscreen.backtomenu");
        return sent(save, "taskarray");
    };
    openRegister();
    EXPECT_THAT(savedScheduleOf("ELLA"), HasQText("task"));
    // Ella's tasks came first, so an empty array for Finn proves that none of hers stayed in the
    // calendar.
    inject(consultationData, Fault::reply({{"var1", R"({"status":"success"})"}}));
    EXPECT_EQ(savedScheduleOf("FINN"), "[]");
}

TEST_F(Classes, AConsultationThatCannotBeFetchedStepsBack)
{
    openRegister();
    // One consultation is opened and closed first, so that the failures below meet a screen that
    // has been filled before.
    pick("studentregisterselect", "ELLA");
    choose("consultationscreen.backtomenu");
    std::vector<Fault> faults = fetchFailures();
    faults.push_back(Fault::editedJson([](QJsonObject& reply) { reply["status"] = "refused"; }));
    // The outer reply parses and reports success, but the JSON text inside this field is cut
    // short; that too must count as a failed fetch.
    faults.push_back(Fault::editedJson([](QJsonObject& reply) { reply["datajson1"] = "[{"; }));
    for (const Fault& fault : faults) {
        inject(consultationData, fault);
        user.click(rowOf("studentregisterselect", "FINN"));
        EXPECT_TRUE(flashes());
        EXPECT_TRUE(user.sees("studentregisterselect") && !user.sees("consultationscreen"));
    }

    // The same rule one step further up: a register that cannot be fetched leaves the analysis
    // menu in view.
    choose("studentregisterselect.backtomenu");
    for (const Fault& fault : fetchFailures()) {
        inject("QuenSstudentregister.php", fault);
        user.click(rowOf("topicselection4", "Consultation"));
        EXPECT_TRUE(flashes());
        EXPECT_TRUE(user.sees("topicselection4") && !user.sees("studentregisterselect"));
    }
}

TEST_F(Classes, TheStaffScoreboardSortsAndFlagsByItsView)
{
    choose("scoreboard");
    pick("yeargroupselect", "11");
    user.screenshot("classes-scoreboard");
    readPage(rowOf("groupselect", "WEEKLY LEAGUE TABLE"), "Quenleaguetable.php");
    showScoreboardOf("ALL");
    user.screenshot("staff-scoreboard");
    EXPECT_EQ(rowsOf("textselection3b").size(), 11);
    // The place is noted while the button is on screen. The second press hits it before the window
    // has settled, and must not step back past the list of classes.
    const QPointF back = middleOf("textselection3b.backtomenu");
    user.click("textselection3b.backtomenu");
    user.clickAgain(back);
    finish();
    ASSERT_TRUE(user.sees("groupselect"));

    // The figures sort differently as text and as numbers. As text "9" would come before "10" and
    // "4" before "28"; as numbers B leads on current points and A on achievement. The teacher's
    // own id is put into A's row.
    const QString rows = R"([{"username":"A","score":"9","totalscore":"101","achievementscore":"28","idvalue":"%1"},
                             {"username":"B","score":"10","totalscore":"12","achievementscore":"4","idvalue":"0"}])";
    inject(staffScoreboard, Fault::reply({{"var1", rows.arg(session.userid)}}));
    showScoreboardOf("11A");
    user.screenshot("staff-scoreboard-flag");
    EXPECT_THAT(rowsOf("textselection3b"),
                ElementsAre("1. B\nCurrent points: 10, All points: 12", "2. A\nCurrent points: 9, All points: 101"));
    // The row with the teacher's id is marked "Flagged" in this view and "You" in the achievement
    // view, and the mark has to move with its row when the order changes.
    EXPECT_THAT(tagsOf("textselection3b"), ElementsAre("", "Flagged"));
    choose("scoreboardtoggle");
    user.screenshot("staff-scoreboard-achievement");
    EXPECT_EQ(user.text("scoreboardheader"), "Here is the all time achievement scoreboard");
    EXPECT_THAT(rowsOf("textselection3b"),
                ElementsAre("1. A\nCurrent achievement points: 28", "2. B\nCurrent achievement points: 4"));
    EXPECT_THAT(tagsOf("textselection3b"), ElementsAre("You", ""));
    choose("textselection3b.backtomenu");

    for (const Fault& fault : fetchFailures()) {
        inject(staffScoreboard, fault);
        user.click(partOf(rowOf("groupselect", "11B"), "onscreenbutton"));
        EXPECT_TRUE(flashes());
        EXPECT_FALSE(user.sees("textselection3b"));
    }

    // Opens the scoreboard afresh and returns its heading, which tells the view in use. The view
    // chosen above lasts for other classes in the same session, and a new session starts with
    // engagement again.
    const auto headingForAClass = [this] {
        choose("scoreboard");
        pick("yeargroupselect", "10");
        showScoreboardOf("10A");
        return user.text("scoreboardheader");
    };
    EXPECT_THAT(headingForAClass(), HasQText("achievement"));
    signOut();
    EXPECT_THAT(rowsOf("textselection3b"), IsEmpty());
    signIn("TEACHER");
    EXPECT_THAT(headingForAClass(), HasQText("engagement"));
}

TEST_F(Classes, AStudentFindsTheirOwnPlaceInTheirYear)
{
    signOut();
    signIn("ELLA");
    inject("QuenSscoreboard.php", Fault::refusal());
    user.click("scoreboard");
    EXPECT_TRUE(flashes());
    EXPECT_FALSE(user.sees("topicselection3"));

    choose("scoreboard");
    user.screenshot("student-scoreboard");
    const QStringList rows = rowsOf("topicselection3");
    ASSERT_EQ(rows.size(), 11);
    // Should no row be tagged, the index is -1 and value() gives an empty string, so the check
    // fails without reading out of range. The place number is left open, but the name must be
    // whole.
    EXPECT_THAT(rows.value(tagsOf("topicselection3").indexOf("You")), HasQText(". ELLA\n"));
    EXPECT_EQ(tagsOf("topicselection3").count(""), 10);
}

} // namespace
} // namespace mp::test
