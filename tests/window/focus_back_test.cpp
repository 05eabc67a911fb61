#include "session/skill_label.h"
#include "window/gap_test.h"
#include "window/keyboard_walk.h"
#include "window/learning_test.h"
#include "window/staff_test.h"

namespace mp::test {
namespace {

// Screens left by the keyboard: each opens with the keyboard in it or leaves it where it was, closes on Escape or by
// its back button, and gives the keyboard back to the control that opened it, with its ring.
template <class Fixture>
class LeavingByKeys : public KeyboardWalk<Fixture>
{
protected:
    bool pressUntil(Qt::Key which, const std::function<bool()>& done, Qt::KeyboardModifiers modifiers = {})
    {
        for (int n = 0; n < 80 && !done(); ++n)
            this->key(which, modifiers);
        return done();
    }
    bool tabTo(const ui::Item* item)
    {
        return pressUntil(Qt::Key_Tab, [&] { return this->focused() == item; });
    }
    bool tabTo(const QString& name)
    {
        return pressUntil(Qt::Key_Tab, [&] { return this->focusName() == name; });
    }
    bool backTabTo(const QString& name)
    {
        return pressUntil(
            Qt::Key_Tab, [&] { return this->focusName() == name; }, Qt::ShiftModifier);
    }
    // Tabs to the screen's back button and presses it.
    void back()
    {
        ASSERT_TRUE(tabTo("backtomenu"));
        this->key(Qt::Key_Return);
    }
    // Whether the keyboard is on the control, with its ring.
    bool isFocusedByKey(const ui::Item* control) const { return this->focused() == control && this->showsRing(); }
};

class GapLeavingByKeys : public LeavingByKeys<GapTest>
{
protected:
    // The paper's row, and the mark sheet opened from its button by the keyboard.
    void openMockByKeys()
    {
        signIn("AMIRA");
        choose("gapanalysis");
        choose("edexcel");
        ASSERT_TRUE(tabTo("dataentry"));
        ASSERT_TRUE(pressUntil(Qt::Key_Down, [&] { return focused() == button(mock, "dataentry"); }));
        key(Qt::Key_Return);
        ASSERT_TRUE(user.sees("gapsheetcomplete"));
    }
    // The first question whose row offers a feed-forward.
    int firstWithFeedForward()
    {
        for (int number = 1; number <= sheet()->count(); ++number)
            if (const auto* control = part<ui::Pressable>(question(number), "feedforward");
                control && control->isArmed())
                return number;
        return 0;
    }
};

// Mark sheet, feed-forward and back, by keys: each screen left gives the keyboard to the control that opened it.
TEST_F(GapLeavingByKeys, BackFromTheSheetAndItsFeedForwardReturnsToTheirOpeners)
{
    openMockByKeys();
    const int number = firstWithFeedForward();
    ASSERT_GT(number, 0);
    ASSERT_TRUE(tabTo(box(number)));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    ui::Item* feedforward = part(question(number), "feedforward");
    ASSERT_EQ(focused(), feedforward);

    // The feed-forward opens on the first of its material, and Escape closes it.
    key(Qt::Key_Return);
    ASSERT_TRUE(user.sees("completefeedforward"));
    EXPECT_TRUE(isFocusedByKey(user.find("completefeedforward.downloadvideo")));
    user.screenshot("focus-feed-forward-open");
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("completefeedforward"));
    ASSERT_TRUE(user.sees("gapsheetcomplete"));
    EXPECT_TRUE(isFocusedByKey(feedforward)) << focusName().toStdString();
    user.screenshot("focus-back-to-feed-forward");

    // Back from the sheet, the keyboard is on the paper's button again.
    back();
    ASSERT_TRUE(user.sees("gapsheetselection"));
    EXPECT_TRUE(isFocusedByKey(button(mock, "dataentry"))) << focusName().toStdString();
    user.screenshot("focus-back-to-paper");

    // No box of the screens put away keeps a focus of its own that a menu button could inherit.
    ASSERT_TRUE(backTabTo("skillsoverview"));
    key(Qt::Key_Return);
    ASSERT_TRUE(user.sees("topicselection2"));
    EXPECT_TRUE(focused() && focused()->parentObject() && user.find("topicselection2")->isAncestorOf(focused()))
        << focusName().toStdString();
}

// Escape leaves the sheet as its back button does, with the keyboard back on the paper's button.
TEST_F(GapLeavingByKeys, EscapeLeavesTheSheetAsItsBackButtonDoes)
{
    openMockByKeys();
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("gapsheetcomplete"));
    ASSERT_TRUE(user.sees("gapsheetselection"));
    EXPECT_TRUE(isFocusedByKey(button(mock, "dataentry"))) << focusName().toStdString();
}

// Opened and left by the pointer, the keyboard comes back to the paper's button too, but with no ring.
TEST_F(GapLeavingByKeys, BackByThePointerReturnsTheKeyboardWithNoRing)
{
    signIn("AMIRA");
    choose("gapanalysis");
    choose("edexcel");
    choose(button(mock, "dataentry"));
    choose("gapsheetcomplete.backtomenu");
    EXPECT_EQ(focused(), button(mock, "dataentry"));
    EXPECT_FALSE(showsRing());
}

// The gap revision schedule rises over the paper list; Back gives the keyboard to its button again.
TEST_F(GapLeavingByKeys, BackFromTheRevisionScheduleReturnsToItsButton)
{
    signIn("AMIRA");
    choose("gapanalysis");
    choose("edexcel");
    ui::Item* opener = button(mock, "revisionschedule");
    ASSERT_TRUE(tabTo("revisionschedule"));
    ASSERT_TRUE(pressUntil(Qt::Key_Down, [&] { return focused() == opener; }));
    key(Qt::Key_Return);
    ASSERT_TRUE(user.sees("gaprevisionschedule"));
    back();
    EXPECT_FALSE(user.sees("gaprevisionschedule"));
    EXPECT_TRUE(isFocusedByKey(opener)) << focusName().toStdString();
    user.screenshot("focus-back-to-schedule-button");
}

class LearningLeavingByKeys : public LeavingByKeys<LearningTest>
{
protected:
    // Opens the own schedule from the dashboard's button by a key, leaves it as given, and checks that the keyboard
    // is back on the button.
    void leaveTheOwnSchedule(const std::function<void()>& leave)
    {
        choose("summaryprofile");
        ui::Item* opener = user.find("revisionschedulebutton");
        ASSERT_TRUE(tabTo(opener));
        key(Qt::Key_Return);
        ASSERT_TRUE(user.sees("revisionschedule"));
        leave();
        EXPECT_FALSE(user.sees("revisionschedule"));
        EXPECT_TRUE(isFocusedByKey(opener)) << focusName().toStdString();
    }
};

// The own schedule, opened from the dashboard's button by a key and left by Back.
TEST_F(LearningLeavingByKeys, BackFromTheOwnScheduleReturnsToTheDashboardsButton)
{
    leaveTheOwnSchedule([this] { back(); });
    user.screenshot("focus-back-to-dashboard");
}

// Every screen with a back button is left by Escape too: the own schedule, then a question.
TEST_F(LearningLeavingByKeys, EscapeLeavesAScheduleAndAQuestion)
{
    leaveTheOwnSchedule([this] { key(Qt::Key_Escape); });
    begin({complements});
    ASSERT_TRUE(user.sees("quno"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("quno"));
}

// "That was the last question" opens on Finish, and Escape finishes, as the question's own back button leaves.
TEST_F(LearningLeavingByKeys, EscapeFinishesTheRunFromTheLastQuestionsDialog)
{
    begin({complements});
    choose("skipquestion");
    ASSERT_TRUE(user.sees("greatjob"));
    EXPECT_TRUE(isFocusedByKey(user.find("greatjob.submitbutton")));
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("greatjob"));
    EXPECT_TRUE(user.sees("topicselection2"));
}

// Marked by the keyboard, the cross that has it shows its ring clear of the words of its link.
TEST_F(LearningLeavingByKeys, TheRingRoundACrossClearsItsLink)
{
    begin({bidmas});
    answer("wrr");
    ASSERT_TRUE(tabTo("markit"));
    key(Qt::Key_Space);
    user.wait(1000);
    finish();
    ASSERT_EQ(focusName(), "exampleworking1");
    ASSERT_TRUE(showsRing());
    // The ring stands outside the control; every pixel of the link's ink must lie a pixel or more inside it.
    const QRectF control = focused()->mapRectToScene(focused()->rect());
    const QImage shot = app.canvas.picture();
    const QColor link = ui::theme::colour(Ink::Accent);
    QRect ink;
    for (int y = int(control.top()) - 10; y < int(control.bottom()) + 10; ++y)
        for (int x = int(control.left()) - 10; x < int(control.right()) + 10; ++x)
            if (const QColor pixel = shot.pixelColor(x, y); std::abs(pixel.red() - link.red()) < 40 &&
                                                            std::abs(pixel.green() - link.green()) < 40 &&
                                                            std::abs(pixel.blue() - link.blue()) < 40)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(control.adjusted(1, 1, -1, -1).contains(QRectF(ink)))
        << "ink " << ink.right() << "," << ink.bottom() << " control " << control.right() << "," << control.bottom();
}

class StaffLeavingByKeys : public LeavingByKeys<StaffTest>
{
};

// The task list and its preview: the preview opens in the question, its buttons stand next to it in the Tab order,
// Escape closes it, and each gives the keyboard back to the button that opened it.
TEST_F(StaffLeavingByKeys, ThePreviewAndTheTaskListReturnToTheirButtons)
{
    choose("skillsoverview");
    pick("topicselection2", "Homework task");
    pick("yeargroups", "Year 11");
    pick("classnames", "11B");
    pick("studentnames", "BEN");
    ui::Item* setnewtask = user.find("setnewtask");
    ASSERT_TRUE(tabTo(setnewtask));
    key(Qt::Key_Return);
    ASSERT_TRUE(user.sees("homeworkset2"));
    pick("homeworkset2", ui::qs(skillLabel(*skillByQuestion("arithmetic10"), 0)));
    ui::Item* previewtask = user.find("previewtask");
    ASSERT_TRUE(tabTo(previewtask));
    key(Qt::Key_Return);

    ASSERT_TRUE(user.sees("nextpreviewquestion"));
    ASSERT_NE(dynamic_cast<ui::TextBox*>(focused()), nullptr) << focusName().toStdString();
    ui::Item* firstBox = focused();
    user.screenshot("focus-preview-open");
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "nextpreviewtask");
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "backpreviewtask");
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), firstBox);

    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("nextpreviewquestion"));
    EXPECT_TRUE(isFocusedByKey(previewtask)) << focusName().toStdString();
    user.screenshot("focus-back-to-preview-button");

    back();
    ASSERT_TRUE(user.sees("homeworkset1"));
    EXPECT_TRUE(isFocusedByKey(setnewtask)) << focusName().toStdString();
    user.screenshot("focus-back-to-set-new-task");
}

} // namespace
} // namespace mp::test
