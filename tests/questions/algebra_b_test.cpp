#include "questions/algebra_b/straightline1.h"
#include "questions/registry.h"
#include "questions/worked_by_hand.h"
#include "sheet/chart_reading.h"
#include "sheet/coordinate_grid.h"

#include <gmock/gmock.h>

namespace mp::test {
namespace {

struct TenPixelsACharacter : Metrics {
    double width(std::string_view text, const Font&) const override { return 10.0 * text.size(); }
} const metrics;

} // namespace

// Draws: the line shown (1 to 5), then half the x coefficient and half the right-hand side of the given line.
TEST(AlgebraB, StraightLinesWorkedByHand)
{
    expectHandWorked({
        // y = x + 1, and -6x + 2y = 10: a negative coefficient is taken away, so it is added.
        {"straightline1",
         {1, -3, 5},
         {"x+1", "1", "1", "3", "5"},
         {"1x+1", "c = 1", "m = 2 ÷ 2 = 1", "y = 1x+1", "-6x + 2y = 10", "2y = 10 - -6x", "y = 5 + 3x", "y = 3x + 5",
          "Gradient is 3", "Y-intercept is 5"}},
        // y = -2x - 6, and 2x + 2y = 4: a unit coefficient keeps its 1.
        {"straightline1",
         {2, 1, 2},
         {"-6-2x", "-2", "-6", "-1", "2"},
         {"c = -6", "m = -4 ÷ 2 = -2", "y = -2x-6", "2x + 2y = 4", "y = 2 - 1x", "y = -1x + 2", "Gradient is -1"}},
        // y = 0.5x - 1: the gradient may be typed without its leading zero where it is a number.
        {"straightline1",
         {3, 5, 2},
         {"0.5x-1", ".5", "-1", "-5", "2"},
         {"m = 1 ÷ 2 = 0.5", "10x + 2y = 4", "y = 2 - 5x", "y = -5x + 2", "Y-intercept is 2"}},
        // y = 3x - 10 meets the y-axis at its lowest number.
        {"straightline1",
         {4, -9, 9},
         {"-10+3x", "3.0", "-10", "9", "9"},
         {"c = -10", "m = 6 ÷ 2 = 3", "-18x + 2y = 18", "y = 9 + 9x"}},
        // y = -x + 3; a zero coefficient is drawn again with the right-hand side.
        {"straightline1",
         {5, 0, 4, 2, 7},
         {"3-x", "-1", "3", "-2", "7"},
         {"-x+3", "m = -2 ÷ 2 = -1", "4x + 2y = 14", "y = 7 - 2x", "y = -2x + 7", "Gradient is -2"}},
    });
}

TEST(AlgebraB, TheDrawnLineIsJudgedByItsAcceptedTexts)
{
    // Line 1 takes a written or an unwritten 1; line 5 too, but not a leading plus.
    EXPECT_EQ(marksFor("straightline1", {1, 2, 3}, {"1+1x", "", "", "", ""}), "T----");
    EXPECT_EQ(marksFor("straightline1", {1, 2, 3}, {"+x+1", "", "", "", ""}), "X----");
    EXPECT_EQ(marksFor("straightline1", {5, 2, 3}, {"3-1x", "", "", "", ""}), "T----");
    EXPECT_EQ(marksFor("straightline1", {5, 2, 3}, {"+3-x", "", "", "", ""}), "X----");
    // Spaces and the spelling of a number are not the form: .5x-1 and 0.50x - 1 are 0.5x-1, x + 1.0 is x+1.
    for (const char* spelling : {".5x-1", "0.50x - 1", "-1 + 0.5x"})
        EXPECT_EQ(marksFor("straightline1", {3, 2, 3}, {spelling, "", "", "", ""}), "T----") << spelling;
    EXPECT_EQ(marksFor("straightline1", {1, 2, 3}, {"x + 1.0", "", "", "", ""}), "T----");
    // A line of the same value written in another form is not among the accepted texts.
    EXPECT_EQ(marksFor("straightline1", {3, 2, 3}, {"(x-2)/2", "", "", "", ""}), "X----");
    EXPECT_EQ(marksFor("straightline1", {3, 2, 3}, {"0.5(x-2)", "", "", "", ""}), "X----");
    // A number of another value is never right because it was cut: -2.9 is not -2, nor 3.9 the intercept 3.
    EXPECT_EQ(marksFor("straightline1", {5, 2, 3}, {"", "-1.0", "3.9", "-2.9", "3"}), "-TXXT");
    // Lenient readings of what trails a number stay: 3^2 reads 3.
    EXPECT_EQ(marksFor("straightline1", {4, 2, 3}, {"", "3^2", "(-10)", "", ""}), "-TX--");
}

// Each drawn line is read back off the graph's own numbered axes, as a student reads it.
TEST(AlgebraB, EachDrawnLineReadsBackOffItsAxes)
{
    for (int shown = 1; shown <= 5; ++shown) {
        RandomSource random(1, {shown, 2, 3});
        const auto question = createQuestion("straightline1", random);
        const auto& q = dynamic_cast<const straightline1&>(*question);
        const Block graph = q.linegraph(400).layout({metrics, 800});
        const ChartReading reading = readChart(graph);
        const auto line =
            std::ranges::find_if(graph.shapes, [](const Shape& s) { return s.within && s.pen.ink == plotPen.ink; });
        ASSERT_NE(line, graph.shapes.end());
        const Point first = reading.value(line->points.front());
        const Point last = reading.value(line->points.back());
        const double gradient = (last.y - first.y) / (last.x - first.x);
        EXPECT_NEAR(gradient, q.line().gradient, 0.01) << shown;
        EXPECT_NEAR(first.y - gradient * first.x, q.line().intercept, 0.05) << shown;
    }
}

// Draws: gradient and intercept of the first, second and third lines, then the given x and the x whose y is given.
TEST(AlgebraB, TablesOfValuesWorkedByHand)
{
    expectHandWorked({
        // y = 3x + 5: -3 + 5, 0 + 5, 3 + 5, 6 + 5. y = -4x + 7: 4 + 7, 7, -4 + 7, -8 + 7.
        // On y = 2x + 9: at x = 6, 12 + 9 = 21; y = 2 × 4 + 9 = 17 gives 2x = 8, x = 4.
        {"straightline2",
         {3, 5, -4, 7, 2, 9, 6, 4},
         {"2|5|8|11", "11|7|3|-1", "21", "4"},
         {"y = 3x + 5", "× 3", "+ 5", "y = 2, 5, 8, 11", "y = -4x + 7", "× -4", "y = 11, 7, 3, -1",
          "Substitute x = 6 into y = 2x + 9", "y = 2(6) + 9", "y = 12 + 9", "y = 21",
          "Substitute y = 17 into y = 2x + 9", "17 = 2x + 9", "Subtract 9 from both sides", "8 = 2x",
          "Divide both sides by 2", "x = 4"}},
        // y at x = -1 on the first line can be negative; y on the second at x = 2 is its lowest, -17.
        {"straightline2",
         {9, 1, -9, 1, 9, 9, 9, 1},
         {"-8|1|10|19", "10|1|-8|-17", "90", "1.0"},
         {"y = -8, 1, 10, 19", "y = 10, 1, -8, -17", "y = 81 + 9", "18 = 9x + 9", "9 = 9x", "x = 1"}},
    });
}

TEST(AlgebraB, ATableIsBlankUntilEveryBoxIsFilled)
{
    const std::vector<int> draws{3, 5, -4, 7, 2, 9, 6, 4};
    // Three right values and an empty box leave the part blank; one wrong value of four filled is a cross.
    EXPECT_EQ(marksFor("straightline2", draws, {"2|5|8|", "11|7|3|0", "", ""}), "-X--");
    // A value cut to a whole number is not the value: 21.9 is not 21, while 4.0 is 4.
    EXPECT_EQ(marksFor("straightline2", draws, {"", "", "21.9", "4.0"}), "--XT");
}

} // namespace mp::test
