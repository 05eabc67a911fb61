/*
 * Types answers into an order-of-operations question, marks it twice, then opens, closes and
 * reopens its page of working in a panel that the test itself joins to the sheet.
 */
#include "questions/registry.h"
#include "support/user.h"
#include "ui/question_view.h"
#include "ui/worked_panel.h"

namespace mp::ui {

TEST(QuestionView, IsAnsweredByKeyboardThenLocksAndOpensItsWorking)
{
    Clock clock(QDate(2026, 1, 5).startOfDay());
    Canvas canvas(clock);
    test::User user(canvas);
    RandomSource random(1, {3, 2, 4, 3, 4, 2}); // 3 + 2 x 4, then 3 + 4^2 - 2
    auto* view = new QuestionView(canvas.root(), createQuestion("bidmas", random), "Order of operations");
    auto* panel = new WorkedPanel(canvas.root());
    view->sheet->onPage = [&](int n) { panel->workingoutbuttonpress(n, view->question()); };

    user.type("U2qu1ansbox1", "1a1");
    user.press(Qt::Key_Tab);
    user.press(Qt::Key_9);
    EXPECT_EQ(view->markitbuttonpress(), 1 + blankOffset);
    user.type("U2qu1ansbox2", "17");
    // 17 is right for the second sum, 3 + 16 - 2, so an unchanged result shows that the first
    // marking locked the box.
    EXPECT_EQ(view->markitbuttonpress(), 1 + blankOffset);

    user.click("exampleworking2");
    user.settle();
    EXPECT_TRUE(user.sees("workingout"));
    EXPECT_EQ(user.text("workingout.heading"), "Order of operations");

    // Opened again while it fades, it stays open.
    user.click("closebacktoquestion");
    // A fixed wait, since `settle` would let the fade end first.
    user.wait(200);
    user.click("exampleworking2");
    user.settle();
    EXPECT_TRUE(user.sees("workingout"));
    user.click("closebacktoquestion");
    user.settle();
    EXPECT_FALSE(user.sees("workingout"));
}

} // namespace mp::ui
