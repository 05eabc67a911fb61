#include "ui/text_box.h"
#include "window/learning_test.h"

#include <QGraphicsScene>
#include <QTest>

namespace mp::test {
namespace {

using testing::ElementsAre;

// The whole window driven by the keyboard alone. Each test counts its key presses.
class Keyboard : public LearningTest
{
protected:
    void SetUp() override { AppTest::SetUp(); }

    ui::Item* focused() const
    {
        for (QGraphicsItem* each = app.canvas.scene()->focusItem(); each; each = each->parentItem())
            if (auto* item = dynamic_cast<ui::Item*>(each))
                return item;
        return nullptr;
    }
    // Whether the keyboard is on the item of that name or inside it.
    bool isFocusedIn(const QString& name) const
    {
        for (const QGraphicsItem* each = app.canvas.scene()->focusItem(); each; each = each->parentItem())
            if (const auto* item = dynamic_cast<const ui::Item*>(each); item && item->objectName() == name)
                return true;
        return false;
    }
    bool showsRing() const
    {
        const auto* control = dynamic_cast<const ui::Pressable*>(focused());
        return control && control->showsFocus();
    }

    void key(Qt::Key which, Qt::KeyboardModifiers modifiers = {})
    {
        user.press(which, modifiers);
        ++presses;
        finish();
    }
    void typeKeys(const QString& text)
    {
        QTest::keyClicks(&app.canvas, text);
        presses += static_cast<int>(text.size());
        finish();
    }
    // Presses the key until the condition holds; false after 300 presses.
    bool pressUntil(Qt::Key which, const std::function<bool()>& done)
    {
        for (int n = 0; n < 300 && !done(); ++n)
            key(which);
        return done();
    }
    bool tabTo(const QString& name)
    {
        return pressUntil(Qt::Key_Tab, [&] { return isFocusedIn(name); });
    }
    // Moves down the focused list to the row of those words, from the top unless it is found first.
    bool arrowTo(const QString& words)
    {
        const auto found = [&] { return focused() && focused()->text() == words; };
        if (!found())
            key(Qt::Key_Home);
        return pressUntil(Qt::Key_Down, found);
    }
    void printFocus(int tabs)
    {
        for (int n = 0; n < tabs; ++n) {
            key(Qt::Key_Tab);
            std::cerr << (focused() ? (focused()->objectName() + " " + focused()->text()).toStdString() : "-") << "\n";
        }
    }

    const ui::QuestionView& view() { return dynamic_cast<ui::QuestionView&>(*user.find("quno")->parentObject()); }
    Mark markOf(int index) { return view().question().parts().at(index).mark; }

    int presses = 0;
};

TEST_F(Keyboard, TheSignInTakesTypingAtOnceAndEnterSignsIn)
{
    typeKeys("DEMO");
    EXPECT_EQ(user.text("loginscreen.schoolname"), "DEMO");
    key(Qt::Key_Tab);
    typeKeys("RUBY");
    key(Qt::Key_Tab);
    typeKeys(passwordOf("RUBY"));
    key(Qt::Key_Return);
    EXPECT_TRUE(session.isSignedIn());

    // After signing out the boxes that were kept are passed over, and the password takes the typing.
    signOut();
    typeKeys(passwordOf("RUBY"));
    EXPECT_EQ(user.text("loginscreen.passwordid"), passwordOf("RUBY"));
}

TEST_F(Keyboard, TheHomeworkScreenReadsLeftToRightAndATeacherSetsAHomework)
{
    signIn("TEACHER");
    presses = 0;
    ASSERT_TRUE(tabTo("skillsoverview"));
    key(Qt::Key_Space);
    ASSERT_TRUE(tabTo("topicselection2"));
    ASSERT_TRUE(arrowTo("Homework task"));
    key(Qt::Key_Space);
    ASSERT_TRUE(user.sees("homeworkset1"));

    // The columns read from the left: years, classes, students, each list one stop; then the results; the footer last.
    ASSERT_TRUE(tabTo("backtomenu"));
    key(Qt::Key_Tab);
    EXPECT_TRUE(isFocusedIn("yeargroups"));
    ASSERT_TRUE(arrowTo("Year 11"));
    key(Qt::Key_Space);
    key(Qt::Key_Tab);
    EXPECT_TRUE(isFocusedIn("classnames"));
    ASSERT_TRUE(arrowTo("11B"));
    key(Qt::Key_Space);
    std::vector<QString> stops;
    for (int n = 0; n < 3; ++n) {
        key(Qt::Key_Tab);
        stops.push_back(focused()->objectName());
    }
    EXPECT_THAT(stops, ElementsAre("selectall", "deselectall", "row"));
    EXPECT_TRUE(isFocusedIn("studentnames"));
    ASSERT_TRUE(arrowTo("BEN"));
    key(Qt::Key_Space);
    EXPECT_TRUE(showsRing());
    user.screenshot("keyboard-homework-students");
    stops.clear();
    for (int n = 0; n < 9; ++n) {
        key(Qt::Key_Tab);
        stops.push_back(focused()->objectName());
    }
    EXPECT_THAT(stops, ElementsAre("clearlastset", "setnewtask", "lasttask", "alltasks", "reporttask", "exceltask",
                                   "privacypolicybutton", "disclaimerbutton", "classlists"));
    ASSERT_TRUE(tabTo("setnewtask"));
    key(Qt::Key_Space);

    // The search box, then the skills as one stop.
    ASSERT_TRUE(tabTo("scrollPaneworm"));
    key(Qt::Key_Space);
    ASSERT_TRUE(tabTo("settask"));
    key(Qt::Key_Space);
    EXPECT_TRUE(user.sees("homeworkset1"));
    EXPECT_EQ(requests("QuenSsethomework.php").size(), 1u);
    std::cout << "The teacher set a homework in " << presses << " key presses.\n";
}

TEST_F(Keyboard, AChoiceIsAnsweredWithTheArrowKeys)
{
    signIn("DEV");
    begin({skillByQuestion("probability1")});
    ASSERT_TRUE(pressUntil(Qt::Key_Tab, [&] { return focused() && focused()->objectName().startsWith("word"); }));
    EXPECT_EQ(focused()->objectName(), "word1");
    key(Qt::Key_End);
    EXPECT_EQ(focused()->objectName(), "word5");
    key(Qt::Key_Home);
    const int right = std::stoi(view().question().parts().front().model.front());
    for (int n = 1; n < right; ++n)
        key(Qt::Key_Right);
    EXPECT_EQ(focused()->objectName(), QString("word%1").arg(right));
    EXPECT_TRUE(showsRing());
    key(Qt::Key_Space);
    // Tab leaves the options for the button that marks them.
    ASSERT_TRUE(tabTo("markit"));
    key(Qt::Key_Space);
    EXPECT_EQ(markOf(0), Mark::Tick);
}

TEST_F(Keyboard, EnterGoesFromBoxToBoxAndMarksFromTheLast)
{
    signIn("DEV");
    begin({bidmas});
    ASSERT_TRUE(pressUntil(Qt::Key_Tab, [&] { return dynamic_cast<ui::TextBox*>(focused()); }));
    const auto& parts = view().question().parts();
    for (std::size_t n = 0; n < parts.size(); ++n) {
        typeKeys(ui::qs(parts[n].model.front()));
        const ui::Item* box = focused();
        key(Qt::Key_Return);
        if (n + 1 < parts.size()) {
            EXPECT_TRUE(dynamic_cast<ui::TextBox*>(focused()) && focused() != box) << n;
            EXPECT_EQ(markOf(static_cast<int>(n)), Mark::Blank) << n;
        }
    }
    for (std::size_t n = 0; n < parts.size(); ++n)
        EXPECT_EQ(markOf(static_cast<int>(n)), Mark::Tick) << n;
}

TEST_F(Keyboard, EscapeClosesAWorkedPageAReportAndADialog)
{
    signIn("DEV");
    ASSERT_TRUE(tabTo("logout"));
    key(Qt::Key_Space);
    ASSERT_TRUE(user.sees("logoutoptions"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("logoutoptions"));
    EXPECT_TRUE(session.isSignedIn());

    begin({bidmas});
    ASSERT_TRUE(pressUntil(Qt::Key_Tab, [&] { return dynamic_cast<ui::TextBox*>(focused()); }));
    typeKeys("1");
    ASSERT_TRUE(tabTo("markit"));
    key(Qt::Key_Space);
    ASSERT_TRUE(tabTo("exampleworking1"));
    key(Qt::Key_Space);
    // The page gives the keyboard to its close button, with the ring shown.
    EXPECT_TRUE(user.sees("workingout"));
    EXPECT_EQ(focused()->objectName(), "closebacktoquestion");
    EXPECT_TRUE(showsRing());
    user.screenshot("keyboard-worked-page");
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("workingout"));

    ASSERT_TRUE(tabTo("privacypolicybutton"));
    key(Qt::Key_Space);
    ASSERT_TRUE(isPageOpen());
    EXPECT_EQ(focused()->objectName(), "closewebviewview");
    key(Qt::Key_Escape);
    EXPECT_FALSE(isPageOpen());

    ASSERT_TRUE(tabTo("disclaimerbutton"));
    // Before it fades by itself.
    user.press(Qt::Key_Space);
    user.wait(1500);
    ASSERT_TRUE(user.sees("disclaimer"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("disclaimer"));
}

TEST_F(Keyboard, TheCalendarIsOneTabFromTheListOfSkills)
{
    signIn("DEV");
    choose("summaryprofile");
    choose("dailychallenge.revisionschedulebutton");
    presses = 0;
    ASSERT_TRUE(pressUntil(Qt::Key_Tab, [&] { return isFocusedIn("scrollPaneworm"); }));
    const int toList = presses;
    key(Qt::Key_Tab);
    EXPECT_TRUE(isFocusedIn("settingmonth"));
    ASSERT_TRUE(pressUntil(Qt::Key_Tab, [&] { return focused()->objectName().startsWith("day"); }));
    std::cout << "From the list to the calendar's days: " << presses - toList << " key presses; " << presses
              << " from the opening.\n";

    // The days go by the arrows: a week down, a day back.
    const QString start = focused()->objectName();
    const int day = start.mid(3).toInt();
    key(Qt::Key_Down);
    key(Qt::Key_Left);
    EXPECT_EQ(focused()->objectName(), QString("day%1").arg(day + 6));
    EXPECT_TRUE(showsRing());
    user.screenshot("keyboard-calendar");
}

TEST_F(Keyboard, AMovedCardIsFollowedWhereItNowStands)
{
    signIn("DEV");
    begin({skillByQuestion("arithmetic2")});
    ASSERT_TRUE(pressUntil(Qt::Key_Tab, [&] { return focused() && focused()->objectName().startsWith("decimal"); }));
    EXPECT_EQ(focused()->objectName(), "decimal1");
    // The first card goes to the top place, right of the others, and keeps the keyboard.
    key(Qt::Key_Space);
    EXPECT_EQ(focused()->objectName(), "decimal1");
    // Down goes to the card that now stands highest among the rest, and Up comes back.
    key(Qt::Key_Down);
    EXPECT_EQ(focused()->objectName(), "decimal2");
    key(Qt::Key_Space);
    key(Qt::Key_Up);
    EXPECT_EQ(focused()->objectName(), "decimal1");
    user.screenshot("keyboard-cards");
    // Tab leaves the cards for the buttons under them, and Shift and Tab come back to the card last used.
    key(Qt::Key_Tab);
    EXPECT_EQ(focused()->objectName(), "skipquestion");
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused()->objectName(), "decimal1");
    EXPECT_EQ(markOf(2), Mark::Blank);
}

} // namespace
} // namespace mp::test
