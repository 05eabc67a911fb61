#include "questions/question_layout.h"
#include "questions/registry.h"
#include "support/user.h"
#include "ui/question_view.h"
#include "ui/theme.h"

namespace mp::ui {

// A question in a window, with its draws scripted.
class SheetControls : public testing::Test
{
protected:
    void open(const char* key, std::vector<int> draws)
    {
        RandomSource random(1, std::move(draws));
        view = new QuestionView(canvas.root(), createQuestion(key, random), key);
    }

    // The cards are 2.5, 10, 0.999, 34.5, 1.01 and 0.12.
    void openCards() { open("arithmetic2", {3, 5, 2, 3, 5, 2, 7, 4, 2, 4, 250, 100, 999, 345, 101, 120}); }

    std::string entered(int part) const
    {
        std::string all;
        for (const std::string& value : view->question().parts().at(part - 1).entered().values)
            all += value;
        return all;
    }

    QPointF card(int number) const { return user.find(QString("decimal%1").arg(number))->sceneBoundingRect().center(); }
    QPointF disc(int number) const { return user.find(QString("circle%1").arg(number))->sceneBoundingRect().center(); }

    // The region that a disc lies in.
    std::string region(int disc) const
    {
        for (const auto& input : view->question().inputs())
            if (input->name == "circle" + std::to_string(disc))
                return input->value;
        return "no such disc";
    }

    void keys(std::initializer_list<Qt::Key> sequence)
    {
        for (const Qt::Key key : sequence)
            user.press(key);
    }

    Clock clock{QDate(2026, 1, 5).startOfDay()};
    Canvas canvas{clock};
    test::User user{canvas};
    QuestionView* view = nullptr;
};

TEST_F(SheetControls, CardsAreDraggedIntoZonesUntilMarked)
{
    openCards();
    std::vector<QPointF> homes, zones;
    for (int number = 1; number <= 6; ++number)
        zones.push_back(homes.emplace_back(card(number)) + QPointF(350, 0));

    user.drag(card(1), zones[0] + QPointF(45, -15));
    EXPECT_EQ(card(1), zones[0]);
    user.click("decimal1");
    EXPECT_EQ(entered(3), "100000");

    // The card that loses its zone goes home.
    user.drag(card(6), zones[0]);
    EXPECT_EQ(entered(3), "600000");
    EXPECT_EQ(card(1), homes[0]);

    // Released outside the window, a card lies loose on the sheet.
    user.drag(card(6), {900, -50});
    EXPECT_EQ(entered(3), "000000");
    EXPECT_TRUE(view->sheet->rect().contains(view->sheet->mapFromScene(card(6))));

    std::size_t zone = 0;
    for (const int number : {6, 3, 5, 1, 2, 4})
        user.drag(card(number), zones[zone++]);
    EXPECT_EQ(view->markitbuttonpress(), 1 + 2 * blankOffset);
    user.drag(card(6), homes[0]);
    EXPECT_EQ(card(6), zones[0]);
    user.screenshot("cards");
}

TEST_F(SheetControls, CardsArePlacedAndTakenBackByKeyboard)
{
    openCards();
    user.click("numeracyinput2");
    // The cards are one stop. Card 1 goes to the top place, and the keyboard on to card 2, still waiting.
    keys({Qt::Key_Tab, Qt::Key_Space});
    EXPECT_TRUE(user.find("decimal2")->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Space});
    EXPECT_EQ(entered(3), "130000");
    // Card 3 back home, card 4 in its place; Up keeps to the column of homes, then goes over to the top place.
    keys({Qt::Key_Left, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space});
    EXPECT_EQ(entered(3), "140000");
    keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
    EXPECT_TRUE(user.find("decimal1")->hasFocus());
    view->markitbuttonpress();
    keys({Qt::Key_Space, Qt::Key_Down, Qt::Key_Space});
    EXPECT_EQ(entered(3), "140000");
}

TEST_F(SheetControls, ASignCyclesUntilMarked)
{
    open("arithmetic1", {5, 3, 4, 7, 9, 2, 8, 6, 4320, 4321, 52817, 52790});
    for (const char* sign : {"<", ">", "=", "<"}) {
        user.click("cycleoption1");
        EXPECT_EQ(entered(3), sign);
    }
    const QPointF second = user.find("cycleoption2")->sceneBoundingRect().center();
    EXPECT_EQ(view->markitbuttonpress(), 1 + 2 * blankOffset);
    user.drag(second, second);
    EXPECT_EQ(entered(4), "=");
}

TEST_F(SheetControls, TabRunsThroughDigitBoxesAndWorkingIsNotMarked)
{
    open("arithmetic21", {4, 7, 6, 5, 3, 2, 8, 9, 9, 7, 4}); // 47 x 6, 53 x 28, 99 x 74
    user.click("numeracyinput1");
    // Part b has nonsense for working, and part c has nothing else.
    for (const char digit : std::string("282") + "9999999" + "1484" + "396")
        keys({static_cast<Qt::Key>(digit), Qt::Key_Tab});
    EXPECT_EQ(view->markitbuttonpress(), 2 + blankOffset);
}

// The discs are 6, 9, 15, 4, 8, 10, 5, 7 and 11.
TEST_F(SheetControls, DiscsLieWhereTheyAreDroppedAndTellTheirRegion)
{
    open("probability5", {6, 9, 15, 4, 8, 10, 5, 7, 11});
    const QPointF home = disc(1);
    // The overlap lies left of the homes and below the first row, midway between the circles' centres.
    const QPointF overlap = home + QPointF(-215, 109);
    user.drag(home, overlap);
    EXPECT_EQ(region(1), "both");
    EXPECT_LT(QLineF(disc(1), overlap).length(), 0.5);
    user.drag(overlap, overlap + QPointF(-76, 0));
    EXPECT_EQ(region(1), "left");

    // Dropped beyond the window, a disc stays on the sheet, where it can be picked up again.
    user.drag(disc(1), {-200, 900});
    EXPECT_EQ(region(1), "");
    EXPECT_TRUE(view->sheet->rect().contains(view->sheet->mapFromScene(disc(1))));
    user.drag(disc(1), overlap);
    EXPECT_EQ(region(1), "both");

    // From the keyboard a disc goes on from region to region, and home after the last. End picks the last disc still
    // at home, so the first goes home before; sent from home, a disc gives the keyboard to the next still there.
    user.drag(disc(1), home);
    const QPointF lastHome = disc(9);
    user.click("input1");
    user.press(Qt::Key_Tab, Qt::ShiftModifier);
    user.press(Qt::Key_End);
    user.press(Qt::Key_Space);
    EXPECT_EQ(region(9), "left");
    for (int step = 0; step < 8; ++step)
        user.press(Qt::Key_Right);
    for (const char* next : {"both", "right", "neither", ""}) {
        user.press(Qt::Key_Space);
        EXPECT_EQ(region(9), next);
    }
    EXPECT_LT(QLineF(disc(9), lastHome).length(), 0.5);

    // Marking never reads the discs, so they can still be sorted once it has locked the boxes.
    view->markitbuttonpress();
    user.drag(disc(1), overlap);
    EXPECT_LT(QLineF(disc(1), overlap).length(), 0.5);
    EXPECT_EQ(region(1), "both");
    user.screenshot("discs");
}

// The points are (-3, -13) and (2, 12), then (-3, -23) and (4, 40), measured as the window sets them.
TEST_F(SheetControls, APointStandsWholeOnOneLine)
{
    open("straightline6", {5, 2, -3, 2, 9, 4, -3, 4});
    const Block block = layoutQuestion(view->question(), theme::metrics());
    const auto lineOf = [&](std::string_view text) {
        const auto run = std::ranges::find(block.runs, text, &Run::text);
        return run == block.runs.end() ? -1.0 : run->at.y;
    };
    for (const auto& [opening, closing] : {std::pair("(2,", "12)."), std::pair("(4,", "40).")}) {
        EXPECT_GT(lineOf(opening), 0);
        EXPECT_EQ(lineOf(opening), lineOf(closing)) << opening;
    }
    user.screenshot("points");
}

TEST_F(SheetControls, APlottedPointIsChosenByClickOrKeyUntilMarked)
{
    open("scatter3", {1, 12, 0, 3, -4, 10, -10, 7, 0, 1, -2, 5});
    user.click("sdplot3");
    EXPECT_EQ(entered(1), "3");
    // The last choice counts; an arrow moves on to the next point and Space chooses it.
    user.click("sdplot5");
    user.press(Qt::Key_Right);
    user.press(Qt::Key_Space);
    EXPECT_EQ(entered(1), "6");
    const QPointF second = user.find("sdplot2")->sceneBoundingRect().center();
    EXPECT_EQ(view->markitbuttonpress(), 1);
    user.drag(second, second);
    EXPECT_EQ(entered(1), "6");
}

} // namespace mp::ui
