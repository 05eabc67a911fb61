#include "window/gap_test.h"
#include "window/keyboard_walk.h"

#include <QFileDialog>

namespace mp::test {
namespace {

// A control pressed by a key that changes the screen in place: the keyboard passes on to what replaced it, or to
// the nearest control of the same content, with its ring, and the next Tab goes on from there.
class FocusPassesOn : public KeyboardWalk<GapTest>
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        signInByKeys("TEACHER");
    }

    bool hasRing(const ui::Item* control) const { return control && focused() == control && showsRing(); }
    void enterOn(const ui::Item* control)
    {
        reachByKeys(control);
        key(Qt::Key_Return);
    }
    void enterOn(const QString& path) { enterOn(user.find(path)); }
    ui::Item* rowOf(const QString& screen, const QString& words) const
    {
        return user.row(screen + ".scrollPaneworm", words);
    }
    // From the menu bar to the papers of year 11, class 11A, for Edexcel, by Enter alone.
    void openPapersByKeys()
    {
        enterOn("gapanalysis");
        enterOn("retrieveresults");
        enterOn(rowOf("yeargroupselect", "11"));
        enterOn(rowOf("groupselect2", "11A"));
        enterOn(rowOf("examboardselect", "Edexcel"));
        ASSERT_TRUE(user.sees(papers));
    }
};

TEST_F(FocusPassesOn, EachListChosenFromByEnterGivesTheNextListItsFirstRow)
{
    enterOn("gapanalysis");
    EXPECT_TRUE(hasRing(user.find("retrieveresults"))) << focusName().toStdString();
    enterOn("retrieveresults");
    enterOn(rowOf("yeargroupselect", "11"));
    ASSERT_TRUE(user.sees("groupselect2"));
    EXPECT_TRUE(hasRing(rowOf("groupselect2", user.rows("groupselect2.scrollPaneworm").first())))
        << focusName().toStdString();
    user.screenshot("focus-on-classes");
    enterOn(rowOf("groupselect2", "11A"));
    ASSERT_TRUE(user.sees("examboardselect"));
    EXPECT_TRUE(hasRing(rowOf("examboardselect", "Edexcel"))) << focusName().toStdString();
    user.screenshot("focus-on-exam-boards");

    // The boards are a column that the arrows, Home and End go through.
    for (const auto& [move, board] :
         {std::pair{Qt::Key_Down, "AQA"}, {Qt::Key_End, "OTHER"}, {Qt::Key_Up, "WJEC"}, {Qt::Key_Home, "Edexcel"}}) {
        key(move);
        EXPECT_TRUE(hasRing(rowOf("examboardselect", board))) << board << ": " << focusName().toStdString();
    }

    key(Qt::Key_Return);
    ASSERT_TRUE(user.sees(papers));
    const QString first = user.rows(papers).first();
    EXPECT_TRUE(hasRing(part(user.row(papers, first), "dataentry"))) << focusName().toStdString();
    user.screenshot("focus-on-papers");
}

// A button of a bar across the top pressed by Enter gives the keyboard to what it brings in below: a list's first
// row, a form's first box or a search's box, else its first control. Where what it brings has nothing to press, the
// button keeps the keyboard.
TEST_F(FocusPassesOn, ABarsButtonPressedByEnterGivesTheKeyboardToWhatItBrings)
{
    struct Case {
        const char* menu;
        const char* button;
        const char* takes; // the control, or the list whose first row has the keyboard
        bool list = false;
    };
    const Case cases[] = {
        {"gapanalysis", "retrieveresults", "yeargroupselect", true},
        {"gapanalysis", "uploadtemplate", "gapanalysissteps.uploadtemplate"},
        {"gapanalysis", "edittemplate", "gapeditlist", true},
        {"gapanalysis", "bulkuploadtotemplate", "yeargroupselect", true},
        {"classlists", "addastudent", "addastudentmenu.userid"},
        {"classlists", "editastudent", "editastudentmenu.studentname"},
        {"classlists", "bulkadd", "bulkaddstudents.bulklink"},
        {"classlists", "passwords", "yeargroupselect", true},
        {"classlists", "admincontrol", "admincontrolscreen.staffpass"},
    };
    for (const Case& each : cases) {
        enterOn(each.menu);
        enterOn(each.button);
        const QString pane = QString(each.takes) + ".scrollPaneworm";
        const ui::Item* taker = each.list ? user.row(pane, user.rows(pane).first()) : user.find(each.takes);
        const bool there = focused() && (focused() == taker || (each.list && taker->isAncestorOf(focused())));
        EXPECT_TRUE(there && showsRing()) << each.button << ": " << focusName().toStdString();
        user.screenshot(QString("focus-after-bar-") + each.button);
    }
}

TEST_F(FocusPassesOn, ABarsButtonPressedByThePointerLeavesTheNextTabToGoIntoWhatItBrings)
{
    user.click("gapanalysis");
    user.click("retrieveresults");
    finish();
    EXPECT_FALSE(showsRing());
    key(Qt::Key_Tab);
    EXPECT_TRUE(focused() && user.find("yeargroupselect")->isAncestorOf(focused())) << focusName().toStdString();
}

TEST_F(FocusPassesOn, AToggleASetHomeworkAndAReportsQuestionKeepTheRingInTheirPlace)
{
    openPapersByKeys();
    // The filter, pressed by Enter, keeps its ring, so that Enter turns it off again.
    ui::Item* filter = user.find("gapsheetselection.filteronoff");
    enterOn(filter);
    EXPECT_EQ(filter->text(), "Our school's papers only: on");
    EXPECT_TRUE(hasRing(filter)) << focusName().toStdString();
    user.screenshot("focus-on-filter");
    key(Qt::Key_Return);
    EXPECT_EQ(filter->text(), "Our school's papers only: off");
    EXPECT_TRUE(hasRing(filter)) << focusName().toStdString();

    // Set HWork turns into a mark, and the next button of its row has the keyboard; Tab goes on along the row.
    enterOn(button(mock, "documents"));
    ASSERT_TRUE(part(user.row(papers, mock), "homeworkset"));
    EXPECT_TRUE(hasRing(button(mock, "dataanalysis"))) << focusName().toStdString();
    user.screenshot("focus-after-set-homework");
    key(Qt::Key_Tab);
    EXPECT_TRUE(hasRing(button(mock, "dataexport"))) << focusName().toStdString();

    // The report's question opens on its first answer; answered, the report opens, and Escape gives the keyboard
    // back to the button that asked.
    enterOn(button(mock, "report"));
    EXPECT_TRUE(hasRing(button(mock, "yesbutton"))) << focusName().toStdString();
    user.screenshot("focus-on-report-question");
    key(Qt::Key_Return);
    ASSERT_TRUE(isPageOpen());
    key(Qt::Key_Escape);
    ASSERT_FALSE(isPageOpen());
    EXPECT_TRUE(hasRing(button(mock, "report"))) << focusName().toStdString();
    user.screenshot("focus-back-from-report");
}

TEST_F(FocusPassesOn, AScoreboardOnScreenTakesTheKeyboardAndGivesItBackToItsButton)
{
    enterOn("scoreboard");
    enterOn(rowOf("yeargroupselect", "11"));
    ui::Item* onscreen = part(rowOf("groupselect", "ALL"), "onscreenbutton");
    enterOn(onscreen);
    ASSERT_TRUE(user.sees("textselection3b"));
    // The scoreboard takes the keyboard from the button that it covers.
    EXPECT_TRUE(focused() && user.find("textselection3b")->isAncestorOf(focused()) && showsRing())
        << focusName().toStdString();
    user.screenshot("focus-on-scoreboard");
    key(Qt::Key_Escape);
    ASSERT_FALSE(user.sees("textselection3b"));
    EXPECT_TRUE(hasRing(part(rowOf("groupselect", "ALL"), "onscreenbutton"))) << focusName().toStdString();
    user.screenshot("focus-back-from-scoreboard");
}

TEST_F(FocusPassesOn, SettingAHomeworkGivesTheKeyboardBackToTheHomeworkScreen)
{
    enterOn("skillsoverview");
    enterOn(rowOf("topicselection2", "Homework task"));
    enterOn(rowOf("yeargroups", "Year 11"));
    enterOn(rowOf("classnames", "11B"));
    enterOn(rowOf("studentnames", "BEN"));
    enterOn("setnewtask");
    ASSERT_TRUE(user.sees("homeworkset2"));
    enterOn(rowOf("homeworkset2", user.rows("homeworkset2.scrollPaneworm").first()));
    enterOn("settask");
    ASSERT_EQ(requests("QuenSsethomework.php").size(), 1u);
    ASSERT_FALSE(user.sees("homeworkset2"));
    // Its button is not offered again until a student is ticked, so the nearest control has the keyboard.
    EXPECT_TRUE(focused() && user.find("homeworkset1")->isAncestorOf(focused()) && showsRing())
        << focusName().toStdString();
    user.screenshot("focus-after-setting-homework");
}

TEST_F(FocusPassesOn, AFileDialogGivesTheKeyboardBackToItsButton)
{
    enterOn("gapanalysis");
    enterOn("edittemplate");
    const auto loadButton = [this] { return part(user.row("gapeditlist.scrollPaneworm", mock), "uploadtemplate"); };
    enterOn(loadButton());
    const QPointer<QFileDialog> chooser = app.canvas.findChild<QFileDialog*>();
    ASSERT_TRUE(chooser && chooser->isVisible());
    QTest::keyClick(chooser, Qt::Key_Escape);
    ASSERT_TRUE(user.waitFor([this] { return app.canvas.isActiveWindow(); }));
    finish();
    EXPECT_FALSE(chooser && chooser->isVisible());
    EXPECT_TRUE(hasRing(loadButton())) << focusName().toStdString();
    // The keys reach the window again.
    const ui::Item* before = focused();
    key(Qt::Key_Tab);
    EXPECT_NE(focused(), before);
}

// A student's bar of exam boards is such a bar too: a board pressed by Enter gives the keyboard to the box that
// searches its papers, as "Edit a student" does to the box that searches the students.
class FocusPassesOnForAStudent : public FocusPassesOn
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        signInByKeys("AMIRA");
    }
};

TEST_F(FocusPassesOnForAStudent, AnExamBoardPressedByEnterGivesTheKeyboardToTheSearchOfItsPapers)
{
    enterOn("gapanalysis");
    enterOn("edexcel");
    ASSERT_TRUE(user.sees(papers));
    EXPECT_TRUE(hasRing(user.find("gapsheetselection.searchname"))) << focusName().toStdString();
    user.screenshot("focus-after-exam-board");
}

} // namespace
} // namespace mp::test
