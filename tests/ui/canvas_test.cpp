/*
 * Tries the canvas and its controls with real mouse and keyboard events on an 800 by 800 window.
 * Most tests place buttons that append their names to one string, so a single comparison at the
 * end shows which controls answered, how often and in what order. Controls that should stay silent
 * are given names too, and would show up in that string. Others read positions, text or the pixels
 * of the rendered picture.
 */
#include "support/user.h"
#include "ui/label.h"
#include "ui/overlays.h"
#include "ui/row.h"
#include "ui/scroll_pane.h"
#include "ui/text_box.h"

#include <QApplication>
#include <QClipboard>

namespace mp::ui {

class CanvasTest : public testing::Test
{
protected:
    // A button that notes its name when it is clicked.
    Button* button(Item* parent, const QString& name, QPointF at)
    {
        return new Button(parent, name, {at, QSizeF(100, 40)}, name, Button::Primary, note(name));
    }

    Action note(const QString& word)
    {
        return [this, word] { heard += word; };
    }

    // The order of these members matters: the canvas is built on the clock, and the user and the
    // root on the canvas.
    Clock clock{QDate(2026, 1, 5).startOfDay()};
    Canvas canvas{clock};
    test::User user{canvas};
    Item* root = canvas.root();
    QString heard;
};

TEST_F(CanvasTest, AControlTakesNoClickFromTheEdgeOfItsNeighbour)
{
    button(root, "a", {100, 100});
    button(root, "b", {202, 100});
    // The press is 3 inside the right edge of a, at 200, and 5 short of b, at 202. A drag of no
    // length is used because click() aims at the middle.
    user.drag({197, 120}, {197, 120});
    EXPECT_EQ(heard, "a");
}

TEST_F(CanvasTest, AClickReachesTheTopmostArmedControlUnlessATargetCoversIt)
{
    // Both buttons fill the same area, so each click lands on the same point. In turn it reaches
    // b, then b again though fully transparent, then a once b is disarmed, nothing under the
    // cover, a through a cover that is no mouse target, a raised above the cover, and nothing once
    // a is hidden.
    Button* lower = button(root, "a", {100, 100});
    Button* upper = button(root, "b", {100, 100});
    user.click(lower);
    upper->setAlpha(0);
    user.click(lower);
    upper->disarm();
    user.click(lower);
    auto* cover = new Panel(root, "cover", {0, 0, 400, 400});
    user.click(lower);
    cover->setMouseTarget(false);
    user.click(lower);
    cover->setMouseTarget(true);
    lower->raise();
    user.click(lower);
    lower->hide();
    user.click(lower);
    EXPECT_EQ(heard, "bbaaa");
}

TEST_F(CanvasTest, AControlCanBeWithheldAndCanIgnoreTheSecondClickOfADoubleClick)
{
    Button* once = button(root, "a", {100, 100});
    once->setOffered(false);
    user.click(once);
    once->setOffered(true);
    user.click(once);
    // The point is the middle of the button. By default the second click of a double click counts
    // like the first, which gives the second a.
    user.clickAgain({150, 120});
    EXPECT_EQ(heard, "aa");

    button(root, "b", {100, 100})->ignoresSecondClick = true;
    // This one is ignored, so the single b comes from the ordinary click that follows.
    user.clickAgain({150, 120});
    user.click("b");
    EXPECT_EQ(heard, "aab");
}

TEST_F(CanvasTest, ScalesEvenlyAndClipsWhatIsParkedBeside)
{
    Button* inside = button(root, "a", {690, 700});
    Button* parked = button(root, "b", {810, 100});
    canvas.resize(1000, 640);
    // The smaller ratio decides: 640 / 800 = 0.8, not 1000 / 800. That leaves spare window beside
    // the canvas, where the parked button at x = 810 must not be clickable.
    ASSERT_TRUE(user.waitFor([&] { return canvas.transform().m11() == 0.8; }));
    user.click(inside);
    user.click(parked);
    EXPECT_EQ(heard, "a");

    // However small the window is made, body text of 16 stays at 12 pixels or more.
    canvas.resize(400, 400);
    ASSERT_TRUE(user.waitFor([&] { return canvas.transform().m11() != 0.8; }));
    // Fitting the whole canvas into 400 pixels would give a scale of 0.5 and text of 8 pixels, so
    // the scale has to stop at 0.75 or above.
    EXPECT_GE(16 * canvas.transform().m11(), 12);
}

TEST_F(CanvasTest, MotionsReplaceOneAnotherAndCompleteInStartOrder)
{
    auto* first = new Item(root, "first");
    auto* second = new Item(root, "second");
    first->animate({.x = 500, .done = note("replaced")});
    second->animate({.y = 100, .done = note("2")});
    // Replaces the motion to x = 500, which ends without calling its done and leaves x at 0. The
    // new motion also takes its place in the order from now, behind second, hence "21".
    first->animate({.alpha = 0, .done = note("1")});
    user.wait(250);
    EXPECT_NEAR(second->y(), 50, 10);
    user.settle();
    EXPECT_EQ(heard, "21");
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(first->alpha(), 0);
    EXPECT_EQ(second->y(), 100);

    // The first motion completes before the second and parks its item. That must drop the motion
    // still under way there, together with its note, or y would end at 0 instead of parkedY.
    first->animate({.x = 9, .done = [&] { second->park(); }});
    second->animate({.y = 0, .done = note("parked")});
    user.settle();
    EXPECT_EQ(heard, "21");
    EXPECT_EQ(second->y(), parkedY);
}

TEST_F(CanvasTest, OverlappingShakesEndAtHome)
{
    auto* marker = new Item(root, "marker", {50, 60, 10, 10});
    marker->shake();
    user.wait(100);
    EXPECT_NE(marker->pos(), QPointF(50, 60));
    EXPECT_NEAR(marker->x(), 50, 2.5);
    // The second shake starts while the marker is off its place. Had it taken that spot as home,
    // the marker would come to rest there.
    marker->shake();
    user.wait(250);
    EXPECT_EQ(marker->pos(), QPointF(50, 60));
}

TEST_F(CanvasTest, TabVisitsWhatIsOnShowInReadingOrder)
{
    button(root, "c", {100, 300});
    // Only 2 pixels higher than a, so it counts as on the same line and is read after it, from
    // left to right.
    button(root, "b", {400, 98});
    button(root, "a", {100, 100});
    button(root, "parked", {100, parkedY});
    // Tab passes over a transparent button, although a click would still reach it.
    button(root, "faded", {100, 400})->setAlpha(0);
    button(root, "covered", {100, 500});
    new Panel(root, {}, {0, 480, 400, 100});
    // Three stops are on show, so the fourth Tab comes round to a again.
    for (int i = 0; i < 4; ++i) {
        user.press(Qt::Key_Tab);
        user.press(Qt::Key_Space);
    }
    user.find("a")->park();
    // Parking the focused button takes it out of the keyboard's reach, so this press adds nothing.
    user.press(Qt::Key_Space);
    EXPECT_EQ(heard, "abca");
}

TEST_F(CanvasTest, TheFirstTabPassesAHeadingAndWhatIsReadLastStaysLast)
{
    auto* heading = new Item(root, "heading", {0, 0, 800, 60});
    heading->heading = true;
    button(heading, "h", {10, 10});
    // Read last, though it stands above the content.
    auto* last = new Item(root, "last", {0, 70, 800, 60});
    last->tabsLast = true;
    button(last, "l", {10, 10});
    button(root, "b", {300, 400});
    button(root, "a", {100, 400});
    std::vector<Qt::Key> keys(5, Qt::Key_Tab);
    // From the start the order is a, b, l, then the heading's h, then a again: the heading is
    // skipped at first but is still part of the round.
    for (const Qt::Key key : keys) {
        user.press(key);
        user.press(Qt::Key_Space);
    }
    // With the focus dropped, Tab begins at a once more, and Shift+Tab from there steps back into
    // the heading.
    canvas.dropFocus();
    user.press(Qt::Key_Tab);
    user.press(Qt::Key_Tab, Qt::ShiftModifier);
    user.press(Qt::Key_Space);
    EXPECT_EQ(heard, "ablhah");
}

TEST_F(CanvasTest, UpAndDownKeepToTheColumnAcrossMembersAFewPixelsOffOneLine)
{
    std::vector<Button*> members;
    for (const auto& [name, at] : {std::pair{"a", QPointF(100, 100)},
                                   {"b", {300, 100}},
                                   {"c", {100, 200}},
                                   {"d", {300, 205}},
                                   {"e", {100, 297}},
                                   {"f", {300, 300}}})
        members.push_back(button(root, name, at));
    for (Button* member : members)
        member->setKeyGroup("loose");
    // Tab enters the group at a and Right moves to b, with no press of Space, so neither is heard.
    user.press(Qt::Key_Tab);
    user.press(Qt::Key_Right);
    // Going by height alone, Down from b would reach c at 200 before d at 205. Keeping to the
    // column gives d and f; Left then moves to e, and Up climbs through c to a.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}) {
        user.press(key);
        user.press(Qt::Key_Space);
    }
    EXPECT_EQ(heard, "dfeca");
}

TEST_F(CanvasTest, TheRingShowsRoundABoxAndInsideABarAlongTheWindowsEdge)
{
    const auto ringAt = [this](QPoint at) { return canvas.picture().pixelColor(at) == theme::colour(Ink::Text); };
    auto* box = new TextBox(root, "box", {100, 100, 200, 40});
    box->takeFocus();
    // The ring is looked for 6 pixels left of the box, halfway down its side.
    EXPECT_TRUE(ringAt({100 - 6, 120}));
    auto* bar = new Button(root, "bar", {0, 750, 800, 50}, "Close", Button::MenuLink, [] {});
    bar->ringInside = true;
    bar->takeFocus();
    // The bar ends at the window's lower edge, where a ring around it would be cut off, so its
    // ring is looked for 3 pixels below the bar's top.
    EXPECT_TRUE(ringAt({400, 750 + 3}));
}

// A box that the program gives the keyboard to, as a screen opens on it, is told so each time, as it is by Tab.
TEST_F(CanvasTest, ABoxGivenTheKeyboardIsToldSoEachTime)
{
    auto* first = new TextBox(root, "first", {100, 100, 200, 40});
    auto* second = new TextBox(root, "second", {100, 200, 200, 40});
    int told = 0;
    first->onFocusIn = [&] { ++told; };
    first->setText("12");
    first->takeFocus();
    second->takeFocus();
    first->takeFocus();
    EXPECT_EQ(told, 2);
    // The digit lands after the 12, so the box that regains the focus has its caret at the end and
    // nothing selected.
    user.press(Qt::Key_3);
    EXPECT_EQ(first->text(), "123");
    EXPECT_EQ(second->text(), "");
}

TEST_F(CanvasTest, ABlockStopsPointerAndKeyboardEvenAboveIt)
{
    Overlays overlays(root);
    button(root, "a", {100, 100})->raise();
    auto* box = new TextBox(root, "box", {100, 200, 200, 40});
    user.type("box", "1");
    overlays.block();
    // The click, the select-all, the Backspace and the digit are all stopped, which is why the box
    // still holds 1 at the end.
    user.type("box", "2");
    user.click("a");
    user.press(Qt::Key_Tab);
    user.press(Qt::Key_Space);

    auto* dialog = new Panel(root, "dialog", {300, 300, 300, 200});
    button(dialog, "yes", {10, 10});
    // A modal panel stays usable while the block is on. The block itself is lifted only by
    // unblock().
    canvas.setModal(dialog, true);
    user.click("yes");
    canvas.setModal(dialog, false);
    overlays.unblock();
    user.click("a");
    EXPECT_EQ(heard, "yesa");
    EXPECT_EQ(box->text(), "1");
}

// Return and the keypad's Enter, which comes with the keypad modifier, each press what the box answers Enter with.
TEST_F(CanvasTest, ABoxAnswersReturnAndTheKeypadsEnterAlike)
{
    auto* box = new TextBox(root, "box", {100, 200, 200, 40});
    int entered = 0;
    box->onEnter = [&] { ++entered; };
    user.type("box", "12");
    user.press(Qt::Key_Return);
    EXPECT_EQ(entered, 1);
    user.press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(box->text(), "12");
}

TEST_F(CanvasTest, ABoxFiltersWhatIsTypedOrPasted)
{
    auto* box = new TextBox(root, "box", {100, 200, 200, 40});
    box->admitOnly(capitalLetters + digitCharacters);
    // The letter is raised to a capital, and the hyphen and space are dropped, leaving A1B. The
    // paste goes through the same filter and adds C2.
    user.type("box", "a-1 B");
    QApplication::clipboard()->setText("c!2");
    user.press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "A1BC2");
    box->setLocked(true);
    // Typing starts by selecting and erasing, so a locked box has to refuse that as well as the
    // digit.
    user.type("box", "9");
    EXPECT_EQ(box->text(), "A1BC2");
}

TEST_F(CanvasTest, ABoxKeepsNothingOfOneThatWentBefore)
{
    auto* box = new TextBox(root, "box", {100, 200, 200, 40});
    box->setMasked(true);
    box->setMaxLength(3);
    user.type("box", "abc");
    box->setLocked(true);
    box->discard();
    // Lets the discarded box go before another takes its name, so that the path "box" finds the
    // new one.
    user.settle();

    box = new TextBox(root, "box", {100, 200, 200, 40});
    user.click("box");
    // Undo must not bring back the abc typed into the earlier box.
    user.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "");
    user.type("box", "12345");
    EXPECT_EQ(box->text(), "12345");
    EXPECT_FALSE(box->isMasked());
}

TEST_F(CanvasTest, OnlyADragKeepsARowFromBeingClicked)
{
    auto* list = new List(root, "list", {0, 0, 400, 350}, 70);
    list->setRows(2000, [this](Item* parent, int index, const QRectF& area) {
        return new Row(parent, area, QString::number(index), Row::Plain, note(QString(" %1").arg(index)));
    });
    // Moves 140 up, exactly two rows of 70, and clicks no row.
    user.drag({100, 310}, {100, 170});
    EXPECT_EQ(list->position(), 140);
    // Two pixels are too few for a drag, so this is a click: 140 + 30 = 170 falls in row 2, which
    // spans 140 to 210.
    user.drag({100, 30}, {100, 28});
    // Twenty notches at one row each bring the position to 140 + 1400 = 1540, so the click at 30
    // falls at 1570, in row 22.
    user.turnWheel(list, 20);
    user.drag({100, 30}, {100, 30});
    user.click(list->showRow(1999));
    EXPECT_EQ(heard, " 2 22 1999");
    // Of the 2000 rows only those around the view exist as items.
    EXPECT_LT(list->content()->children().size(), 10u);
}

TEST_F(CanvasTest, TheRowsOfAListAreOneStopThatTheArrowsMoveThrough)
{
    auto* list = new List(root, "list", {0, 0, 400, 350}, 70);
    list->setRows(2000, [this](Item* parent, int index, const QRectF& area) {
        return new Row(parent, area, QString::number(index), Row::Plain, note(QString(" %1").arg(index)));
    });
    button(root, "a", {500, 10});
    // Rows 1 and 2 are kept above and at the top edge; row 3 is the first whose middle is in view.
    list->scrollTo(175);
    const auto rowText = [&] { return dynamic_cast<Item*>(canvas.scene()->focusItem())->text(); };
    user.press(Qt::Key_Tab);
    EXPECT_EQ(rowText(), "3");
    std::vector<QString> visited;
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_Home, Qt::Key_PageDown}) {
        user.press(key);
        visited.push_back(rowText());
    }
    // From row 0 a page down goes to row 4, which spans 280 to 350 and is the last one wholly in
    // view, so the list need not scroll.
    EXPECT_EQ(visited, (std::vector<QString>{"4", "1999", "1998", "0", "4"}));
    EXPECT_EQ(list->position(), 0);
    user.press(Qt::Key_Tab);
    EXPECT_EQ(rowText(), "a");
    // Going back into the list returns to the row that last had the focus, not to the first in
    // view.
    user.press(Qt::Key_Tab, Qt::ShiftModifier);
    user.press(Qt::Key_Space);
    EXPECT_EQ(heard, " 4");
}

TEST_F(CanvasTest, TextKeepsItsLineBreaksAndStandsInTheMiddleOfItsArea)
{
    auto* label = new Label(root, "label", {100, 100, 300, 120}, "Top\nBottom", theme::body, Qt::AlignVCenter);
    // The rows of the area that hold ink, as bands of consecutive rows.
    const auto bands = [&] {
        // Rendered afresh on each call, so that it shows the text set since the last one.
        const QImage picture = canvas.picture();
        std::vector<std::pair<int, int>> found;
        for (int y = 100; y < 220; ++y) {
            bool inked = false;
            for (int x = 100; x < 400 && !inked; ++x)
                inked = qGray(picture.pixel(x, y)) < 128;
            if (inked && !found.empty() && found.back().second == y - 1)
                found.back().second = y;
            else if (inked)
                found.emplace_back(y, y);
        }
        return found;
    };
    const auto middle = [](const std::vector<std::pair<int, int>>& found) {
        return (found.front().first + found.back().second) / 2.0;
    };

    const auto two = bands();
    ASSERT_EQ(two.size(), 2u);
    // The area runs from 100 to 220, so its middle is 160. The tolerance allows for ink that is
    // not centred within its line, as capitals and descenders differ.
    EXPECT_NEAR(middle(two), 160, 4);
    label->setText("Only one line, which stays one line");
    const auto one = bands();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(middle(one), 160, 4);
}

} // namespace mp::ui
