#include "questions/algebra_a/inequality1.h"
#include "questions/question_layout.h"
#include "questions/registry.h"
#include "questions/worked_by_hand.h"
#include "sheet/chart_reading.h"

#include <gmock/gmock.h>

namespace mp::test {
namespace {

struct NarrowText : Metrics {
    double width(std::string_view text, const Font&) const override { return 4.0 * text.size(); }
} const narrow;

// What a drawn number line shows, read back off its shapes and numbers: each dot as its number, "●" or "○" after
// it, and an arrow as "→" or "←".
std::string readLine(const Node& line)
{
    const Block block = line.layout({narrow, 800});
    const auto numberAt = [&](double x) {
        for (const Run& run : block.runs)
            if (std::abs(run.inkBounds().centre().x - x) < 2) {
                std::string text = run.text;
                if (text.starts_with("−"))
                    text = "-" + text.substr(std::string_view("−").size());
                return text;
            }
        return std::string("?");
    };
    std::vector<std::pair<double, std::string>> marks;
    for (const Shape& shape : block.shapes) {
        if (!shape.closed || shape.pen.ink != Ink::Accent)
            continue;
        const auto [left, right] = std::ranges::minmax(shape.points, {}, &Point::x);
        if (shape.points.size() == 3) {
            const bool tipOnRight = std::ranges::count(shape.points, right.x, &Point::x) == 1;
            marks.emplace_back(left.x, tipOnRight ? "→" : "←");
        } else {
            const double centre = (left.x + right.x) / 2;
            marks.emplace_back(centre, numberAt(centre) + (shape.fill == Ink::Accent ? "●" : "○"));
        }
    }
    std::ranges::sort(marks);
    std::string read;
    for (const auto& [x, mark] : marks)
        read += (read.empty() ? "" : " ") + mark;
    return read;
}

} // namespace

TEST(Inequalities, EachNumberLineShowsTheInequalityOfItsOption)
{
    // Worked out from the four sentences of each page: hollow means "not equal", an arrow "and on past the end".
    const std::pair<int, const char*> expected[] = {
        {1, "-2○ →"},  {1, "0● →"},   {1, "← 3●"},  {1, "← 0○"},  // x > -2, x ≥ 0, x ≤ 3, x < 0
        {2, "-2○ 3○"}, {2, "-4○ 1●"}, {2, "0● 5●"}, {2, "0○ 5○"}, // -2 < x < 3, -4 < x ≤ 1, 0 ≤ x ≤ 5, 0 < x < 5
    };
    for (int picture = 1; const auto& [which, reading] : expected) {
        EXPECT_EQ(readLine(inequality1::figure(which, (picture - 1) % 4 + 1)), reading) << which << " " << picture;
        ++picture;
    }
}

TEST(Inequalities, InequalityLinesWorkedByHand)
{
    expectHandWorked({
        {"inequality1",
         {1, 1},
         {"1", "1"},
         {"x > -2", "-2 < x < 3", "A hollow dot means x cannot equal -2.",
          "The arrow points to the right, so x must be greater than -2.", "x > -2 means x is greater than -2.",
          "The inequality x > -2 is therefore the correct answer.", "A hollow dot at -2 means x cannot equal -2.",
          "A hollow dot at 3 means x cannot equal 3.", "x can be any number between -2 and 3.",
          "Therefore -2 < x < 3 is the correct answer."}},
        {"inequality1",
         {2, 2},
         {"2", "2"},
         {"The full dot means x can equal 0.",
          "The arrow points to the right, so x must be greater than or equal to 0.",
          "x ≥ 0 means x is greater than or equal to 0.", "The inequality x ≥ 0 is therefore the correct answer.",
          "A hollow dot at -4 means x cannot equal -4.", "A full dot at 1 means x can equal 1.",
          "x can be any number between -4 and 1 including 1.", "Therefore -4 < x ≤ 1 is the correct answer."}},
        {"inequality1",
         {3, 3},
         {"3", "3"},
         {"The full dot means x can equal 3.", "The arrow points to the left, so x must be less than or equal to 3.",
          "x ≤ 3 means x is less than or equal to 3.", "The inequality x ≤ 3 is therefore the correct answer.",
          "A full dot at 0 means x can equal 0.", "A full dot at 5 means x can equal 5.",
          "x can be any number between 0 and 5 inclusive.", "Therefore 0 ≤ x ≤ 5 is the correct answer."}},
        {"inequality1",
         {4, 4},
         {"4", "4"},
         {"A hollow dot means x cannot equal 0.", "The arrow points to the left, so x must be less than 0.",
          "x < 0 means x is less than 0.", "The inequality x < 0 is therefore the correct answer.",
          "A hollow dot at 0 means x cannot equal 0.", "A hollow dot at 5 means x cannot equal 5.",
          "x can be any number between 0 and 5.", "Therefore 0 < x < 5 is the correct answer."}},
        // The two lines are drawn apart and may differ.
        {"inequality1", {4, 1}, {"4", "1"}, {"x < 0", "Therefore -2 < x < 3 is the correct answer."}},
    });
}

TEST(Inequalities, AnUnchosenLineIsBlankAndAWrongOneIsCrossed)
{
    EXPECT_EQ(marksFor("inequality1", {2, 3}, {"", "3"}), "-T");
    EXPECT_EQ(marksFor("inequality1", {2, 3}, {"1", "4"}), "XX");
    EXPECT_EQ(marksFor("inequality1", {2, 3}, {"", ""}), "--");
}

TEST(Inequalities, LinearInequalitiesWorkedByHand)
{
    // Draws: b, c of bx < bc; d, e, f of dx + f ≤ de + f; g, h, j of g - hx ≤ j - (h - 1)x. Only the bound is typed.
    expectHandWorked({
        {"inequality2",
         {5, -3, 4, -3, 7, 3, 5, 8},
         {"-3", "-3", "-5"},
         {"5x < -15", "Divide both sides by 5, to leave x on its own. 5 is positive, so the sign stays the same.",
          "x < -3", "On a number line: a hollow dot, since -3 itself is not included, and an arrow to the left.",
          "4x + 7 ≤ -5", "Subtract 7 from both sides, to leave the x term on its own.", "4x ≤ -12",
          "Divide both sides by 4. 4 is positive, so the sign stays the same.", "x ≤ -3",
          "On a number line: a full dot, since -3 is included, and an arrow to the left.", "3 - 5x ≤ 8 - 4x",
          "Add 5x to both sides: the x terms leave the left, and one x is left on the right.", "3 ≤ 8 + x",
          "Subtract 8 from both sides, to leave x on its own.", "-5 ≤ x", "x ≥ -5"}},
        // Bounds of 0, 1 and -1 are drawn again; the third bound may be 0.
        {"inequality2",
         {3, 0, 1, -1, 4, 9, 2, 3, 7, 3, 7},
         {"4", "2", "0"},
         {"3x < 12", "x < 4", "9x + 3 ≤ 21", "9x ≤ 18", "x ≤ 2", "7 - 3x ≤ 7 - 2x",
          "Add 3x to both sides: the x terms leave the left, and one x is left on the right.", "7 ≤ 7 + x", "0 ≤ x",
          "x ≥ 0"}},
        {"inequality2", {3, 2, 3, -4, 3, 9, 9, 3}, {"2", "-4", "6"}, {"3x + 3 ≤ -9", "3x ≤ -12", "x ≥ 6"}},
    });
    // A decimal of another value is not cut to the bound; a trailing sign is read past, and a lone minus is wrong.
    const std::vector<int> draws{3, 0, 1, -1, 4, 9, 2, 3, 7, 3, 7};
    EXPECT_EQ(marksFor("inequality2", draws, {"4.7", "-", ""}), "XX-");
    EXPECT_EQ(marksFor("inequality2", draws, {"4.0", "2-", "-0"}), "TTT");
}

TEST(Inequalities, QuadraticInequalitiesWorkedByHand)
{
    // Draws: a, b of (x + a)(x + b) ≤ 0; c, d of -(x + d)(x - c) ≥ 0; e, f of (x - e)(x - f) ≤ 0.
    expectHandWorked({
        {"inequality5",
         {2, 6, 2, 6, 2, 6},
         {"-6|-2", "-6|2", "2|6"},
         {"x^2 + 8x + 12 ≤ 0",
          "(x + 2)(x + 6) ≤ 0",
          "A bracket is 0 when x = -2 or x = -6, so the curve y = (x + 2)(x + 6) meets the x-axis at -2 and -6.",
          "The curve is a U-shaped parabola, since its x^2 term is positive, so it dips below the x-axis between "
          "those two points.",
          "x = -6",
          "x = -2",
          "y ≤ 0",
          "From the simple sketch, for y ≤ 0, x has to be greater than or equal to -6 and less than or equal to -2.",
          "-6 ≤ x ≤ -2",
          "-x^2 - 4x + 12 ≥ 0",
          "Multiply both sides by -1 and flip the sign, so that the x^2 term is positive. Multiplying by a negative "
          "number turns an inequality round.",
          "x^2 + 4x - 12 ≤ 0",
          "(x + 6)(x - 2) ≤ 0",
          "A bracket is 0 when x = -6 or x = 2, so the curve y = (x + 6)(x - 2) meets the x-axis at -6 and 2.",
          "-6 ≤ x ≤ 2",
          "x^2 - 2x + 12 ≤ 6x",
          "Subtract 6x from both sides, so that the right-hand side is 0.",
          "x^2 - 8x + 12 ≤ 0",
          "(x - 2)(x - 6) ≤ 0",
          "A bracket is 0 when x = 2 or x = 6, so the curve y = (x - 2)(x - 6) meets the x-axis at 2 and 6.",
          "2 ≤ x ≤ 6"}},
        {"inequality5",
         {5, 9, 5, 6, 5, 9},
         {"-9|-5", "-6|5", "5|9"},
         {"x^2 + 14x + 45 ≤ 0", "-x^2 - x + 30 ≥ 0", "x^2 + x - 30 ≤ 0", "x^2 - 5x + 45 ≤ 9x", "x^2 - 14x + 45 ≤ 0"}},
    });
    // The ends in the other order are wrong; one end left out is blank.
    EXPECT_EQ(marksFor("inequality5", {2, 6, 2, 6, 2, 6}, {"-2|-6", "-6|", "2|6"}), "X-T");
}

TEST(Inequalities, RegionsWorkedByHand)
{
    // Draw: the region. Its edges, read off the drawn lines: a triangle under y = x + 2 and x + y = 6 on the x-axis,
    // a rectangle from the axes to x = 4 and y = 3, the quarter x ≥ 0, y ≥ 0, and a triangle right of x = -3,
    // above y = x and under y = 2. x ≥ -3 holds all over the rectangle, but is not one of its edges.
    expectHandWorked({
        {"inequality3",
         {1},
         {"1,2,5"},
         {"y ≤ x + 2", "x + y ≤ 6", "y ≤ -1",
          "Choose all the inequalities that form the edges of the shaded region, and no others."}},
        {"inequality3", {2}, {"2,3,4,6"}, {"x ≤ 4", "y ≤ 3"}},
        {"inequality3", {3}, {"2,6"}, {"The region goes on past the edges of the grid."}},
        {"inequality3", {4}, {"7,8,9"}, {"y ≥ x", "x ≥ -3", "y ≤ 2"}},
    });
    EXPECT_EQ(marksFor("inequality3", {1}, {"1,2,5,8"}), "X");
    EXPECT_EQ(marksFor("inequality3", {1}, {"1,2"}), "X");
    EXPECT_EQ(marksFor("inequality3", {4}, {"7,8,9,10"}), "X");
    EXPECT_EQ(marksFor("inequality3", {2}, {""}), "-");

    // Counted column by column from x = 0: 3 + 2 + 2 + 1 under 2x + 3y = 7, 3 + 2 + 2 + 1 + 1 under x + 2y = 4,
    // and 3 + 2 + 1 + 1 under 2x + 3y = 6. The third picture is drawn again.
    expectHandWorked({
        {"inequality4",
         {1},
         {"8"},
         {"The shaded region is given by the inequalities x ≥ 0, y ≥ 0 and 2x + 3y ≤ 7.",
          "How many points with whole-number coordinates lie in the region or on its edges?"}},
        {"inequality4", {2}, {"9"}, {"The shaded region is given by the inequalities x ≥ 0, y ≥ 0 and x + 2y ≤ 4."}},
        {"inequality4",
         {3, 4},
         {"7"},
         {"The shaded region is given by the inequalities x ≥ 0, y ≥ 0 and 2x + 3y ≤ 6."}},
    });
    EXPECT_EQ(marksFor("inequality4", {1}, {"8.5"}), "X");
    EXPECT_EQ(marksFor("inequality4", {1}, {"."}), "X");
    EXPECT_EQ(marksFor("inequality4", {1}, {"8.0"}), "T");
}

// Every number of both axes is read beside its own tick, where boundary lines run through their own numbers and
// lines cross on an axis: none is dropped, and the one 0 stands once, off both axes.
TEST(Inequalities, EveryAxisNumberIsReadBesideItsTick)
{
    struct NarrowText : Metrics {
        double width(std::string_view text, const Font&) const override { return 4.0 * text.size(); }
    } const narrow;
    const auto range = [](int low, int high) {
        std::vector<double> numbers;
        for (int number = low; number <= high; ++number)
            if (number != 0)
                numbers.push_back(number);
        return numbers;
    };
    const auto downwards = [](std::vector<double> numbers) {
        std::ranges::reverse(numbers);
        return numbers;
    };
    struct Drawn {
        const char* key;
        int draw;
        std::vector<double> across, up;
    };
    const std::vector<Drawn> charts{
        {"inequality3", 1, range(-4, 7), downwards(range(-4, 5))},
        {"inequality3", 2, range(-4, 7), downwards(range(-4, 5))},
        {"inequality3", 4, range(-4, 7), downwards(range(-4, 5))},
        {"inequality4", 1, range(-4, 7), downwards(range(-4, 5))},
        {"inequality4", 3, range(-4, 7), downwards(range(-4, 5))},
        {"equations3", 1, range(-2, 6), downwards(range(-6, 6))},
        {"equations3", 2, range(-2, 6), downwards(range(-6, 6))},
        {"equations3", 3, range(-2, 6), downwards(range(-6, 6))},
    };
    for (const auto& [key, draw, across, up] : charts) {
        RandomSource random(1, {draw});
        const auto question = createQuestion(key, random);
        const Block sheet = layoutQuestion(*question, narrow);
        EXPECT_EQ(numbersRead(sheet, true), across) << key << " " << draw;
        EXPECT_EQ(numbersRead(sheet, false), up) << key << " " << draw;
        EXPECT_EQ(
            std::ranges::count_if(
                sheet.runs, [](const mp::Run& run) { return run.text == "0" && run.font.size == axisNumberSize; }),
            1)
            << key << " " << draw;
    }
}

} // namespace mp::test
