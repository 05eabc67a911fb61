#include "window/gap_test.h"
#include "window/keyboard_walk.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QPointer>

namespace mp::test {
namespace {

// Every screen of the program reached by keys alone, and on each, whether the keys can read all that scrolls to its
// end and leave the screen: by Escape, or by a back or close control or the menu bar within Tab's reach, and a screen
// with a way back by Escape as well. What fails is listed at the end of each walk.
class ScreenWalk : public KeyboardWalk<GapTest>
{
protected:
    void SetUp() override { AppTest::SetUp(); }

    void TearDown() override
    {
        for (const QString& line : findings)
            std::cout << line.toStdString() << '\n';
        KeyboardWalk<GapTest>::TearDown();
    }

    // Tabs to the control and presses it, by Enter and by Space in turn; in a list, Tab goes into it, the arrows to
    // its row and along it. Then the keyboard must be somewhere, with its ring, and Tab must go on from there.
    void pressByKeys(const QString& path) { pressByKeys(user.find(path)); }
    void pressByKeys(const ui::Item* target)
    {
        reachByKeys(target);
        if (HasFatalFailure())
            return;
        const QString name = target->objectName();
        key(++pressed % 2 ? Qt::Key_Return : Qt::Key_Space);
        checkFocusAfter(name);
    }
    // Once a press has settled, something has the keyboard with its ring, and the next Tab goes on from it, not back
    // to the menu bar.
    void checkFocusAfter(const QString& pressedName)
    {
        const QPointer<ui::Item> now = focused();
        QStringList faults;
        if (!now)
            faults << "nothing has the keyboard";
        else if (!app.canvas.isReachable(now))
            faults << now->objectName() + " has the keyboard out of reach";
        else if (!showsRing())
            faults << now->objectName() + " shows no ring";
        if (now) {
            user.screenshot("walk-focus-after-" + pressedName);
            key(Qt::Key_Tab);
            const ui::Item* next = focused();
            if (!next)
                faults << "Tab from " + now->objectName() + " reaches nothing";
            key(Qt::Key_Tab, Qt::ShiftModifier);
            // From the last control of a screen, Tab goes round to the bar, and Shift and Tab comes back.
            if (next && isInHeading(next) && !isInHeading(now) && focused() != now)
                faults << "Tab from " + now->objectName() + " goes to the menu bar";
        }
        if (!faults.isEmpty())
            findings << "after " + pressedName + ": " + faults.join("; ");
        EXPECT_TRUE(faults.isEmpty()) << "after " << pressedName.toStdString() << ": "
                                      << faults.join("; ").toStdString();
    }
    void pressRowByKeys(const QString& holder, const QString& words)
    {
        pressByKeys(user.row(holder + ".scrollPaneworm", words));
    }

    // The panes on show that scroll.
    std::vector<ui::ScrollPane*> scrollingPanes() const
    {
        std::vector<ui::ScrollPane*> panes;
        for (QGraphicsItem* each : app.canvas.scene()->items())
            if (auto* pane = dynamic_cast<ui::ScrollPane*>(each);
                pane && app.canvas.isReachable(pane) && pane->content()->height() > pane->height() + 0.5)
                panes.push_back(pane);
        return panes;
    }
    bool escapeActs() const
    {
        for (QGraphicsItem* each : app.canvas.scene()->items())
            if (auto* item = dynamic_cast<ui::Item*>(each); item && item->onEscape && app.canvas.isReachable(item))
                return true;
        return false;
    }
    // The menu bar, which leaves any screen under it.
    static bool isInHeading(const ui::Item* stop)
    {
        for (const QGraphicsItem* each = stop; each; each = each->parentItem())
            if (const auto* item = dynamic_cast<const ui::Item*>(each); item && item->heading)
                return true;
        return false;
    }
    static bool isWayBack(const ui::Item* stop)
    {
        static const QStringList names = {"backtomenu",          "closebutton",  "closewebview", "closewebviewview",
                                          "closebacktoquestion", "cancelbutton", "nobutton",     "backpreviewtask"};
        return names.contains(stop->objectName());
    }

    // Tabs once round the screen, then reads each pane that scrolls to its end by keys, and notes what fails. The
    // first screen has nowhere to go back to.
    void check(const QString& screen, bool hasWayOut = true)
    {
        user.screenshot("walk-" + screen);
        std::vector<QPointer<ui::Item>> cycle;
        bool wayOut = false;
        bool hasBack = false;
        for (int n = 0; n < 150; ++n) {
            key(Qt::Key_Tab);
            ui::Item* now = focused();
            if (!now || (!cycle.empty() && now == cycle.front()))
                break;
            hasBack = hasBack || isWayBack(now);
            wayOut = wayOut || hasBack || isInHeading(now);
            cycle.emplace_back(now);
        }
        QStringList faults;
        if (hasWayOut && !wayOut && !escapeActs())
            faults << "cannot be left by key";
        for (ui::ScrollPane* pane : scrollingPanes()) {
            const auto inPane = [&] {
                return focused() && (focused() == pane || ui::ScrollPane::around(focused()) == pane);
            };
            if (!tabTo(inPane)) {
                faults << pane->parentObject()->objectName() + "." + pane->objectName() + " takes no Tab";
                continue;
            }
            // Page Down, since End moves the cursor of a box.
            for (int n = 0; n < 50 && pane->position() + pane->height() < pane->content()->height() - 0.5; ++n)
                key(Qt::Key_PageDown);
            if (pane->position() + pane->height() < pane->content()->height() - 0.5)
                faults << pane->parentObject()->objectName() + "." + pane->objectName() + " is not read to its end";
            for (int n = 0; n < 50 && pane->position() > 0; ++n)
                key(Qt::Key_PageUp);
        }
        // Every screen with a way back closes on Escape too.
        if (hasBack && !escapeActs())
            faults << "Escape does nothing";
        findings << screen + ": " + (faults.isEmpty() ? "read whole and left by key" : faults.join("; "));
        EXPECT_TRUE(faults.isEmpty()) << screen.toStdString() << ": " << faults.join("; ").toStdString();
    }

    QStringList findings;
    int pressed = 0;
};

TEST_F(ScreenWalk, AStudentsScreens)
{
    check("sign-in", false);
    pressByKeys("forgotpassword");
    check("forgotten-password");
    pressByKeys("closebutton");
    ASSERT_TRUE(tabTo([this] { return focusName() == "schoolname"; }));
    signInByKeys("AMIRA");
    check("dashboard");
    pressByKeys("dailychallenge.revisionschedulebutton");
    check("revision-schedule");
    pressByKeys("revisionschedule.backtomenu");

    pressByKeys("takeatest");
    check("topics");
    pressRowByKeys("topicselection", "Number");
    check("key-areas");
    pressRowByKeys("subtopicselection", "Fractions");
    check("skills");
    pressByKeys(user.row("plcselection.scrollPaneworm", user.rows("plcselection.scrollPaneworm").first()));
    pressByKeys("begintest");
    ASSERT_TRUE(user.sees("quno"));
    check("question");
    pressByKeys(user.find("quno")->parentObject()->objectName() + ".backtomenu");
    pressByKeys("plcselection.backtomenu");
    pressByKeys("subtopicselection.backtomenu");
    pressRowByKeys("topicselection", "Search For A Specific Question");
    check("skill-search");
    // A wrong answer, for the worked page of its cross.
    ASSERT_TRUE(tabTo([this] { return focusName() == "studentname"; }));
    typeKeys(ui::qs(skillByQuestion("bounds2")->plc));
    key(Qt::Key_Return);
    ASSERT_TRUE(user.sees("bounds2.quno"));
    typeKeys("999");
    pressByKeys("markit");
    pressByKeys("bounds2.exampleworking1");
    check("worked-page");
    pressByKeys("closebacktoquestion");
    pressByKeys("bounds2.backtomenu");

    pressByKeys("skillsoverview");
    check("challenges");
    pressByKeys("scoreboard");
    check("scoreboard");
    pressByKeys("summaryprofile");
    check("progress");
    pressByKeys("editprofile");
    check("profile");
    pressByKeys("cancelbutton");
    pressByKeys("logout");
    check("sign-out");
}

TEST_F(ScreenWalk, AStudentsGapAnalysis)
{
    signInByKeys("AMIRA");
    pressByKeys("gapanalysis");
    check("exam-boards");
    pressByKeys("edexcel");
    check("papers");
    pressByKeys(button(mock, "dataentry"));
    check("mark-sheet");
    pressByKeys(part(question(1), "feedforward"));
    check("feed-forward");
}

TEST_F(ScreenWalk, ATeachersScreens)
{
    signInByKeys("TEACHER");
    check("teacher-dashboard");
    pressByKeys("classlists");
    check("class-lists");
    for (const char* each : {"addastudent", "editastudent", "bulkadd", "admincontrol"}) {
        pressByKeys(each);
        check(each);
    }
    pressByKeys("passwords");
    check("year-groups");
    pressRowByKeys("yeargroupselect", "11");
    check("classes");
    pressByKeys("classanalysis");
    pressRowByKeys("yeargroupselect", "11");
    pressRowByKeys("groupselect2", "11A");
    check("class-analysis");
    pressRowByKeys("topicselection4", "Consultation");
    check("register");
    pressRowByKeys("studentregisterselect", user.rows("studentregisterselect.scrollPaneworm").first());
    check("consultation");

    pressByKeys("scoreboard");
    pressRowByKeys("yeargroupselect", "11");
    pressByKeys(part(user.row("groupselect.scrollPaneworm", "ALL"), "onscreenbutton"));
    check("staff-scoreboard");
    pressByKeys("textselection3b.backtomenu");

    pressByKeys("skillsoverview");
    check("teacher-challenges");
    pressRowByKeys("topicselection2", "Homework task");
    pressRowByKeys("yeargroups", "Year 11");
    pressRowByKeys("classnames", "11B");
    pressRowByKeys("studentnames", "BEN");
    check("homework-students");
    pressByKeys("setnewtask");
    check("homework-tasks");
    pressRowByKeys("homeworkset2", user.rows("homeworkset2.scrollPaneworm").first());
    pressByKeys("previewtask");
    check("homework-preview");
}

TEST_F(ScreenWalk, ATeachersGapAnalysis)
{
    signInByKeys("TEACHER");
    pressByKeys("gapanalysis");
    check("gap-menu");
    for (const char* each : {"uploadtemplate", "edittemplate"}) {
        pressByKeys(each);
        check(each);
    }
    pressByKeys("bulkuploadtotemplate");
    pressRowByKeys("yeargroupselect", "11");
    pressRowByKeys("examboardselect", "Edexcel");
    check("bulk-upload");
    pressByKeys("retrieveresults");
    pressRowByKeys("yeargroupselect", "11");
    pressRowByKeys("groupselect2", "11A");
    pressRowByKeys("examboardselect", "Edexcel");
    check("staff-papers");
    pressByKeys(button(mock, "dataentry"));
    check("register-of-paper");
    pressRowByKeys("studentregisterselect", user.rows("studentregisterselect.scrollPaneworm").first());
    check("staff-mark-sheet");
}

} // namespace
} // namespace mp::test
