#include "questions/algebra_b/straightline1.h"
#include "questions/question_layout.h"
#include "questions/registry.h"
#include "questions/worked_by_hand.h"
#include "sheet/chart_reading.h"
#include "sheet/coordinate_grid.h"
#include "sheet/even_metrics.h"
#include "worked/worked_solution_steps.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <numbers>
#include <set>

namespace mp::test {
namespace {

const EvenMetrics metrics;

} // namespace

// Draws: the line shown (1 to 5), then half the x coefficient and half the right-hand side of the given line.
TEST(AlgebraB, StraightLinesWorkedByHand)
{
    expectHandWorked({
        // y = x + 1, and -6x + 2y = 10: a negative x term is added to both sides.
        {"straightline1",
         {1, -3, 5},
         {"x+1", "1", "1", "3", "5"},
         {"y = x + 1", "c = 1", "m = 2 ÷ 2 = 1", "-6x + 2y = 10", "Add 6x to both sides, to get the y term alone.",
          "2y = 10 + 6x", "y = 5 + 3x", "y = 3x + 5", "Gradient is 3", "Y-intercept is 5"}},
        // y = -2x - 6, and 2x + 2y = 4: a coefficient of 1 leaves the bare letter.
        {"straightline1",
         {2, 1, 2},
         {"-6-2x", "-2", "-6", "-1", "2"},
         {"c = -6", "m = -4 ÷ 2 = -2", "y = -2x - 6", "2x + 2y = 4", "y = 2 - x", "y = -x + 2", "Gradient is -1"}},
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
         {"y = -x + 3", "m = -2 ÷ 2 = -1", "4x + 2y = 14", "Subtract 4x from both sides, to get the y term alone.",
          "2y = 14 - 4x", "y = 7 - 2x", "y = -2x + 7", "Gradient is -2"}},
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
         {"y = 3x + 5", "× 3", "+ 5", "y = 2, 5, 8, 11", "y = -4x + 7", "× (-4)", "y = 11, 7, 3, -1",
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

// Draws: half the gradient and half the intercept of the line through the points (the intercept again while 0), then
// the given line's gradient and intercept, the point's x and the answer's intercept (again while the two are equal).
TEST(AlgebraB, ParallelAndPerpendicularWorkedByHand)
{
    expectHandWorked({
        // Points (0, -6), (2, -2): (-2 - (-6)) ÷ (2 - 0) = 2, and -1 ÷ 2 = -0.5.
        // Through (-2, 3 × -2 + 7) = (-2, 1) with gradient 3: 1 = -6 + c, c = 7.
        {"straightline4",
         {1, -3, 3, 5, -2, 7},
         {"2", "-.5", "7+3x"},
         {"(0, -6) (2, -2)", "-2 - (-6)", "A line parallel to the line through these points has a gradient of 2",
          "A line perpendicular to the line through these points has a gradient of -1 ÷ 2 = -0.5",
          "A line parallel to y = 3x + 5 passes through the point (-2, 1).", "1 = 3(-2) + c", "1 = -6 + c",
          "Add 6 to both sides, to leave c alone.", "c = 7",
          "The line parallel to y = 3x + 5 that passes through the coordinate (-2, 1) is y = 3x + 7"}},
        // An intercept of 0 is drawn again, and so is an answer that would be the given line itself.
        // Points (0, 4), (2, 12): (12 - 4) ÷ 2 = 4; -1 ÷ 4 = -0.25. The point (0, 5) lies on the y-axis.
        {"straightline4",
         {2, 0, 2, 4, 4, 0, 4, 9, 9, 0, 5},
         {"4", "-0.25", "9x + 5.0"},
         {"12 - 4", "A line perpendicular to the line through these points has a gradient of -1 ÷ 4 = -0.25",
          "Gradient = -0.25", "5 = 9(0) + c", "5 = 0 + c", "Adding 0 changes nothing, so c is alone already.", "c = 5",
          "y = 9x + 5"}},
    });
}

TEST(AlgebraB, GradientsAreJudgedByTheirWholeValue)
{
    const std::vector<int> draws{1, -3, 3, 5, -2, 7};
    // 2.5 is not the gradient 2, and the perpendicular gradient keeps its sign.
    EXPECT_EQ(marksFor("straightline4", draws, {"2.5", "0.5", "3x+7"}), "XXT");
    // A redundant sign or a sum in another shape is another form; a number's spelling is not.
    EXPECT_EQ(marksFor("straightline4", draws, {"", "-0.50", "+7+3x"}), "-TX");
    EXPECT_EQ(marksFor("straightline4", draws, {"", "", "3x+7+0"}), "--X");
}

// Draws: gradient, intercept and the two x of the first line, then the same for the second; all again together
// until none is 0, the gradients differ, the x of a pair differ and the second gradient is not 1 or -1.
TEST(AlgebraB, LinesThroughTwoPointsWorkedByHand)
{
    expectHandWorked({
        // (1, 5) and (4, 11): 6 ÷ 3 = 2, 5 = 2 + c. (-2, 10) and (1, 1): -9 ÷ 3 = -3, 10 = 6 + c.
        {"straightline6",
         {2, 3, 1, 4, -3, 4, -2, 1},
         {"3+2x", "4-3x"},
         {"(1, 5) and (4, 11)", "11 - 5", "4 - 1", "We now know y = 2x + c", "5 = 2(1) + c", "5 = 2 + c",
          "Subtract 2 from both sides, to leave c alone.", "c = 3", "y = 2x + 3", "(-2, 10) and (1, 1)", "1 - 10",
          "1 - (-2)", "We now know y = -3x + c", "10 = -3(-2) + c", "10 = 6 + c", "c = 4", "y = -3x + 4"}},
        // A second gradient of 1 is drawn again. (-5, -36) and (5, 54): 90 ÷ 10 = 9. (5, -49) and (-5, 41): a
        // negative intercept is taken away at the end.
        {"straightline6",
         {2, 3, 1, 4, 1, 4, -2, 1, 9, 9, -5, 5, -9, -4, 5, -5},
         {"9x+9", "-4-9x"},
         {"54 - (-36)", "5 - (-5)", "-36 = -45 + c", "Add 45 to both sides, to leave c alone.", "y = 9x + 9",
          "41 - (-49)", "-5 - 5", "-49 = -9(5) + c", "-49 = -45 + c", "c = -4", "y = -9x - 4"}},
    });
}

TEST(AlgebraB, ALineThroughTwoPointsIsJudgedByItsTwoOrders)
{
    const std::vector<int> draws{2, 3, 1, 4, -3, 4, -2, 1};
    EXPECT_EQ(marksFor("straightline6", draws, {"2x+3", "-3x+4"}), "TT");
    EXPECT_EQ(marksFor("straightline6", draws, {"2x+3.0", "4+-3x"}), "TX");
    EXPECT_EQ(marksFor("straightline6", draws, {"3x+2", "+4-3x"}), "XX");
}

// Draws: the letter asked in each quadrant, in the order first, fourth (x positive), third, second (x negative).
TEST(AlgebraB, CoordinatesAndMidpointsWorkedByHand)
{
    expectHandWorked({
        {"straightline7",
         {1, 2, 4, 1},
         {"2|8", "2|-3", "-4|-3", "-8|3"},
         {"A = ([ ], [ ])", "G = ([ ], [ ])", "O = ([ ], [ ])", "Q = ([ ], [ ])",
          "A is (2, 8), G is (2, -3), O is (-4, -3), Q is (-8, 3)"}},
        // The last letter of each quadrant: the second quadrant has four.
        {"straightline7",
         {5, 5, 5, 4},
         {"8|8", "9|-6", "-3|-7", "-3|2"},
         {"E = ([ ], [ ])", "J = ([ ], [ ])", "P = ([ ], [ ])", "T = ([ ], [ ])"}},
        // y = 4x - 2: A (2, 6) and B (4, 14), so the midpoint is ((2 + 4) ÷ 2, (6 + 14) ÷ 2).
        {"straightline3", {2, -1}, {"3|10"}, {"-2", "A (2, 6) B (4, 14)", "(3, 10)"}},
        // A half intercept of 0 is drawn again; y = 2x - 6 gives the midpoint (3, 0).
        {"straightline3", {1, 0, -3}, {"3|0"}, {"A (2, -2) B (4, 2)", "(3, 0)"}},
    });
}

TEST(AlgebraB, APointIsRightOnlyWhenBothCoordinatesAre)
{
    const std::vector<int> a{1, 2, 4, 1}; // A (2, 8)
    // One matching coordinate is not the point; either box empty leaves it blank.
    EXPECT_EQ(marksFor("straightline7", a, {"2|5", "7|8", "2|", "|-3"}), "XX--");
    EXPECT_EQ(marksFor("straightline7", a, {"7|5", "2|-3", "-4|-3", "-8|3"}), "XTTT");
    // Coordinates cut to whole numbers are not the midpoint (3, 10).
    EXPECT_EQ(marksFor("straightline3", {2, -1}, {"3.5|10.9"}), "X");
    EXPECT_EQ(marksFor("straightline3", {2, -1}, {"3|"}), "-");
    EXPECT_EQ(marksFor("straightline3", {2, -1}, {"2|10"}), "X");
}

// Draws: the first radius; the second radius and the tested point, again while the point lies on the circle; then A.
TEST(AlgebraB, CirclesWorkedByHand)
{
    expectHandWorked({
        // (3, 4) is 5 from the centre, so with radius 5 it is drawn again. (3, 3) is √18 ≈ 4.2 from it, inside 6.
        // A (3, 4): r² = 9 + 16 = 25.
        {"circle1",
         {7, 5, 3, 4, 6, 3, 3, 3, 4},
         {"0|0", "7", "1", "25"},
         {"49", "36", "Does the point (3, 3) lie inside or outside the circle?",
          "Another circle has diameter AB. A is (3, 4) and B is (-3, -4).", "Centre = (0, 0)", "r = 7", "r = 6",
          "9 + 9", "4.2", "The distance, about 4.2, is less than the radius 6, so (3, 3) lies inside the circle.",
          "Begin to find the length of the line between (0, 0) and (3, 4).", "9 + 16"}},
        // (6, 6) is √72 ≈ 8.5 from the centre, outside 8. A (9, 9): 81 + 81 = 162.
        {"circle1",
         {2, 8, 6, 6, 9, 9},
         {"00|0", "2", "2", "162"},
         {"8.5", "The distance, about 8.5, is more than the radius 8, so (6, 6) lies outside the circle.", "81 + 81",
          "162"}},
        // (4, 3) is exactly 5 from the centre, inside 8: the only whole distance, since the radius is at least 5.
        {"circle1",
         {7, 8, 4, 3, 3, 4},
         {"0|0", "7", "1", "25"},
         {"Square root. This is the distance of the point from the centre.", "√(25) = 5",
          "The distance 5 is less than the radius 8, so (4, 3) lies inside the circle."}},
        // x² + y² = 18 meets y = -x at x = ±3; the tangents through (3, -3) and (-3, 3) have c = -6 and 6.
        {"straightline5",
         {3, 4},
         {"x+6|x-6", "16"},
         {"A circle has equation x^2 + y^2 = 18.", "2x^2 = 18", "x = ±3", "When x = 3, y = -3 and x = -3, y = 3",
          "At the point (3, -3) on the tangent, -3 = 3 + c, so c = -6",
          "At the point (-3, 3) on the tangent, 3 = -3 + c, so c = 6",
          "So, y = x + 6 and y = x - 6 are the equations of the tangents.",
          "The line y = 4 is a tangent to the circle.",
          "We can see from the tangents on the graph that the radius is 4."}},
    });
}

TEST(AlgebraB, CirclePartsKeepTheirOwnBlankRules)
{
    const std::vector<int> inside{7, 6, 3, 3, 3, 4};
    // The choice of part 3 is never blank: untouched, it is a cross.
    EXPECT_EQ(marksFor("circle1", inside, {"", "", "", ""}), "--X-");
    EXPECT_EQ(marksFor("circle1", inside, {"0|", "49", "2", "5"}), "-XXX");
    // Each tangent box is judged alone, in either order, and may be typed either way round.
    const std::vector<int> k6{3, 4};
    EXPECT_EQ(marksFor("straightline5", k6, {"x+6|-6+x", "16"}), "TT");
    EXPECT_EQ(marksFor("straightline5", k6, {"-6+x|6+x", "4"}), "TX");
    EXPECT_EQ(marksFor("straightline5", k6, {"x+6|", "016"}), "-T");
    EXPECT_EQ(marksFor("straightline5", k6, {"x+6.0|x-6", ""}), "T-");
    EXPECT_EQ(marksFor("straightline5", k6, {"1x+6|x-6", ""}), "X-");
    EXPECT_EQ(marksFor("straightline5", k6, {"x+6|x+6", ""}), "X-");
}

// The radius's length names the radius drawn on the tangents' page: it stands beside that segment, or at the far end
// of a line whose other end lies on it, and not off in some other corner of the chart.
TEST(AlgebraB, TheRadiusLengthStandsByTheRadius)
{
    // From the point to the nearest point of the segment, or of a rectangle's edge to that point.
    const auto fromSegment = [](Point p, Point a, Point b) {
        const Point along = b - a;
        const double t =
            std::clamp(((p.x - a.x) * along.x + (p.y - a.y) * along.y) / std::pow(length(along), 2), 0.0, 1.0);
        return length(p - (a + along * t));
    };
    const auto fromBox = [](Point p, Rect box) {
        return std::hypot(std::max({box.x - p.x, p.x - box.right(), 0.0}),
                          std::max({box.y - p.y, p.y - box.bottom(), 0.0}));
    };
    for (int a = 2; a <= 7; ++a) {
        RandomSource random(1, {a, 4});
        const auto question = createQuestion("straightline5", random);
        const auto page = WorkedSolutionSteps::runanswersetup(410, *question);
        ASSERT_TRUE(page);
        const Block drawn = page->layout(metrics);
        const auto radius = std::ranges::find_if(drawn.shapes, [](const Shape& shape) {
            return shape.within && shape.pen.ink == Ink::Accent && shape.points.size() == 2;
        });
        ASSERT_NE(radius, drawn.shapes.end()) << "a = " << a;
        const Point centre = radius->points.front();
        const Point end = radius->points.back();
        // The ends of lines that leave the radius from between its ends, each with its far end: an arrow to the
        // label, as short as a few pixels where the label stands close by.
        std::vector<Point> leaders;
        for (const Shape& shape : drawn.shapes)
            if (!shape.closed && shape.points.size() == 2 && &shape != &*radius)
                for (const auto& [on, off] :
                     {std::pair{shape.points[0], shape.points[1]}, {shape.points[1], shape.points[0]}})
                    if (fromSegment(on, centre, end) < 1 && length(on - centre) > 5 && length(on - end) > 5 &&
                        fromSegment(off, centre, end) > 8)
                        leaders.push_back(off);
        double nearest = 1e9;
        for (const mp::Run& run : drawn.runs)
            if (run.text == std::to_string(2 * a * a)) {
                const Rect box = run.inkBounds();
                // Gaps from the box to the segment, read at its corners and the radius's points.
                for (const Point corner : {Point{box.x, box.y}, Point{box.right(), box.y}, Point{box.x, box.bottom()},
                                           Point{box.right(), box.bottom()}})
                    nearest = std::min(nearest, fromSegment(corner, centre, end));
                for (const Point point : {centre, end, midpoint(centre, end)})
                    nearest = std::min(nearest, fromBox(point, box));
                for (const Point off : leaders)
                    nearest = std::min(nearest, fromBox(off, box));
            }
        // The letters' ink stands a line's leading above the end of the leader, more where the label steps clear of
        // the guide or an axis number; a label left in another corner is 40 pixels and more away.
        EXPECT_LT(nearest, 18) << "a = " << a;
    }
}

// Draws: the arrangement of the three graphs.
TEST(AlgebraB, GraphTransformationsWorkedByHand)
{
    expectHandWorked({
        // Only the third arrangement shows the reflection in the y-axis, in the last graph.
        {"graphtransformations1",
         {3},
         {"2", "1", "4"},
         {"Transformation 2: y = f(x - 3)", "(1, -4) moves to (4, -4)", "Transformation 1: y = f(x) + 3",
          "(1, -4) moves to (1, -1)", "Transformation 4: y = f(-x)", "(1, -4) moves to (-1, -4)"}},
        {"graphtransformations1",
         {6},
         {"3", "2.0", "1"},
         {"Transformation 3: y = -f(x)", "(1, -4) moves to (1, 4)", "So y = -f(x) is a reflection in the x-axis."}},
    });
}

TEST(AlgebraB, ATransformationNumberIsJudgedByItsValue)
{
    // The first arrangement wants 1, 2 and 3: 2.9 is not 2, and a lone minus is typed, so it is not blank.
    EXPECT_EQ(marksFor("graphtransformations1", {1}, {"1.9", "2.9", "-"}), "XXX");
    EXPECT_EQ(marksFor("graphtransformations1", {1}, {"1", "", "3"}), "T-T");
}

// Draws: the arrangement of the two curves, then b, c, d and e of the curve y = b cos(cx + 10d) + e of part 3.
TEST(AlgebraB, CosineTransformationsWorkedByHand)
{
    expectHandWorked({
        // cos(x - 90), typed as cos(x + 270); cos(x - 90) - 2, typed as -cos(x + 90) - 2. The lowest point
        // (180, -1) of cos x goes where 2x - 30 = 180, x = 105, and down to -1 - 2 = -3.
        {"graphtransformations2",
         {4, 1, 2, -3, -2},
         {"1|1|270|0", "-1|1|90|-2", "105|-3"},
         {"Where would point m lie on cos(2x - 30) - 2.", "1, 1, -90, 0", "1, 1, -90, -2", "(105, -3)"}},
        // 2 cos x, and -cos x typed as cos(x + 180). x + 90 = 180 at x = 90, and 2 cos(180) + 3 = 1.
        {"graphtransformations2",
         {1, 2, 1, 9, 3},
         {"2|1|0|0", "1|1|180|0", "90|1"},
         {"Where would point m lie on 2cos(x + 90) + 3.", "2, 1, 0, 0", "-1, 1, 0, 0", "(90, 1)"}},
        // cos(0.5x) with its half written without the zero, and cos x + 2; (180, -1) stays.
        {"graphtransformations2", {3, 1, 1, 0, 0}, {"1|.5|0|0", "1|1|0|2", "180|-1"}, {"1, 0.5, 0, 0"}},
    });
}

TEST(AlgebraB, ACosineCurveIsRightInAnyOfItsForms)
{
    // The second arrangement shows -cos x first, then cos(x - 90).
    const std::vector<int> draws{2, 1, 1, 0, 0};
    EXPECT_EQ(marksFor("graphtransformations2", draws, {"1|1|-180|0", "1|-1|90|0", ""}), "TT-");
    EXPECT_EQ(marksFor("graphtransformations2", draws, {"-1|-1|360|0", "1|1|-450|0", "180|"}), "TTX");
    // Another curve, or a box left empty once any is filled, is wrong.
    EXPECT_EQ(marksFor("graphtransformations2", draws, {"-1|1|180|0", "1|1|90|0", "|-1"}), "XXX");
    // A b that turns 24 times faster meets the curve at every 15 degrees, but it is another curve.
    EXPECT_EQ(marksFor("graphtransformations2", draws, {"-1|25|0|0", "1|25|-90|0", ""}), "XX-");
    EXPECT_EQ(marksFor("graphtransformations2", draws, {"-1|1|0|", "|||", "180|-1"}), "X-T");
}

// Draws: the pictures of the two sketches and the function asked for (sin, cos, tan), again until exactly one sketch
// is of that function; for the exponential, the two pictures (again until exactly one is the exponential), then the
// base.
TEST(AlgebraB, RecognisingGraphsWorkedByHand)
{
    expectHandWorked({
        {"triggraphs", {1, 1, 2, 2, 3, 2}, {"1"}, {"Select the sketch of y = cos x."}},
        {"triggraphs", {3, 3, 3, 1, 3, 3}, {"2"}, {"Select the sketch of y = tan x."}},
        {"triggraphs", {1, 2, 1}, {"1"}, {"Select the sketch of y = sin x."}},
        {"exponentialgraphs",
         {2, 3, 4, 1, 7},
         {"2", "0|1"},
         {"If the equation of the exponential graph above was y = 7^x,",
          "If the equation of the exponential graph above was y = 7^x, where would it cross the y-axis?"}},
        {"exponentialgraphs",
         {1, 1, 1, 2, 9},
         {"1", "0.0|1"},
         {"If the equation of the exponential graph above was y = 9^x,"}},
    });
}

TEST(AlgebraB, AnExponentialCrossesTheYAxisAtOne)
{
    const std::vector<int> draws{1, 4, 5};
    // Nothing chosen is blank; the other sketch is a cross.
    EXPECT_EQ(marksFor("exponentialgraphs", draws, {"", ""}), "--");
    EXPECT_EQ(marksFor("exponentialgraphs", draws, {"2", "0|"}), "XX");
    // 0.5 is not 0: a decimal is not cut to a whole number.
    EXPECT_EQ(marksFor("exponentialgraphs", draws, {"1", "0.5|1"}), "TX");
    EXPECT_EQ(marksFor("triggraphs", {1, 2, 2}, {"1"}), "X");
}

// The lettered points are read back off the grid's own numbered axes: each cross stands on its coordinates.
TEST(AlgebraB, EachLetteredPointReadsBackOffTheGrid)
{
    RandomSource random(1, {1, 1, 1, 1});
    const auto question = createQuestion("straightline7", random);
    const Block grid = question->sections().front().sideFigure.layout({metrics, 800});
    std::set<std::pair<int, int>> read;
    for (const Point at : crossesOf(grid, Ink::Accent)) {
        EXPECT_NEAR(at.x, std::round(at.x), 0.02);
        EXPECT_NEAR(at.y, std::round(at.y), 0.02);
        read.insert({static_cast<int>(std::round(at.x)), static_cast<int>(std::round(at.y))});
    }
    const std::set<std::pair<int, int>> letters{{2, 8},   {3, 4},  {5, 6},  {6, 3},   {8, 8},   {1, -8},  {2, -3},
                                                {4, -7},  {6, -4}, {9, -6}, {-8, -7}, {-7, -3}, {-6, -5}, {-4, -3},
                                                {-3, -7}, {-8, 3}, {-6, 6}, {-3, 8},  {-3, 2}};
    EXPECT_EQ(read, letters);
}

// A part whose first line is its answer row has its letter level with that row, not with the row and the room for its
// mark under it.
TEST(AlgebraB, EachPointsLetterStandsLevelWithItsRow)
{
    RandomSource random(1, {1, 1, 1, 1});
    const auto question = createQuestion("straightline7", random);
    const Block sheet = layoutQuestion(*question, metrics);
    const auto middle = [](const Rect& area) { return area.y + area.height / 2; };
    for (const auto& [letter, box] : {std::pair{"a", "input1"}, {"b", "input3"}, {"c", "input5"}, {"d", "input7"}}) {
        const auto run = std::ranges::find_if(sheet.runs, [&](const mp::Run& each) { return each.text == letter; });
        const auto slot = std::ranges::find(sheet.controls, std::string(box), &Slot::name);
        ASSERT_NE(run, sheet.runs.end()) << letter;
        ASSERT_NE(slot, sheet.controls.end()) << box;
        EXPECT_NEAR(middle(run->inkBounds()), middle(slot->area), 3) << letter;
    }
}

// Each cosine curve, read back off its axes in degrees, is the curve whose coefficients the part takes; and m stands
// at (180, -1) of y = cos x.
TEST(AlgebraB, EachCosineCurveReadsBackOffItsAxes)
{
    const std::array<std::array<double, 4>, 6> curves{
        {{2, 1, 0, 0}, {1, 1, -90, 0}, {-1, 1, 0, 0}, {1, 1, 0, 2}, {1, 0.5, 0, 0}, {1, 1, -90, -2}}};
    const std::array<std::array<int, 2>, 5> arrangements{{{1, 3}, {3, 2}, {5, 4}, {2, 6}, {4, 1}}};
    for (int arrangement = 1; arrangement <= 5; ++arrangement) {
        RandomSource random(1, {arrangement, 1, 1, 0, 0});
        const auto question = createQuestion("graphtransformations2", random);
        for (int graph = 1; graph <= 2; ++graph) {
            const auto& k = curves.at(arrangements.at(arrangement - 1).at(graph - 1) - 1);
            const Block chart = question->sections().at(graph).sideFigure.layout({metrics, 800});
            const ChartReading reading = readChart(chart);
            const auto curve =
                std::ranges::find_if(chart.shapes, [](const Shape& s) { return s.within && s.pen.ink == plotPen.ink; });
            ASSERT_NE(curve, chart.shapes.end());
            for (const Point pixel : curve->points) {
                const Point at = reading.value(pixel);
                EXPECT_NEAR(at.y, k[0] * std::cos((k[1] * at.x + k[2]) * std::numbers::pi / 180) + k[3], 0.03)
                    << arrangement << " " << graph << " at " << at.x;
            }
        }
        const std::vector<Point> m = dotsOf(question->sections().at(3).sideFigure.layout({metrics, 800}), Ink::Red);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_NEAR(m.front().x, 180, 1);
        EXPECT_NEAR(m.front().y, -1, 0.02);
    }
}

// The question's own graph shows its strips, each read back off the axes: the edges every 2 seconds and the curve's
// heights there, 0, 3, 4, 3, 0 on the curve that bends down and 5, 2, 1, 2, 5 on the one that bends up.
TEST(AlgebraB, TheQuestionsStripsReadBackOffItsAxes)
{
    const std::array<std::array<double, 5>, 2> heights{{{0, 3, 4, 3, 0}, {5, 2, 1, 2, 5}}};
    for (int graph = 1; graph <= 2; ++graph)
        for (int strips = 1; strips <= 2; ++strips) {
            RandomSource random(1, {graph, strips});
            const auto question = createQuestion("areaundergraph2", random);
            const Block chart = question->sections().at(0).sideFigure.layout({metrics, 800});
            const ChartReading reading = readChart(chart);
            std::vector<std::array<Point, 4>> drawn;
            for (const Shape& shape : chart.shapes)
                if (shape.within && shape.pen.ink == Ink::Accent && shape.points.size() == 4)
                    drawn.push_back({reading.value(shape.points[0]), reading.value(shape.points[1]),
                                     reading.value(shape.points[2]), reading.value(shape.points[3])});
            ASSERT_EQ(drawn.size(), strips == 1 ? 4u : 3u) << graph << " " << strips;
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                const auto& [footLeft, topLeft, topRight, footRight] = drawn[i];
                EXPECT_NEAR(footLeft.x, 2.0 * i, 0.02);
                EXPECT_NEAR(footRight.x, 2.0 * i + 2, 0.02);
                EXPECT_NEAR(footLeft.y, 0, 0.02);
                EXPECT_NEAR(topLeft.y, heights[graph - 1][i], 0.02) << graph << " strip " << i;
                EXPECT_NEAR(topRight.y, heights[graph - 1][i + 1], 0.02) << graph << " strip " << i;
            }
        }
}

// The exponential and reciprocal sketches flatten towards the x-axis, their asymptote, without seeming to meet it:
// over the outer thirds of the axis each curve stays clearly off it.
TEST(AlgebraB, TheSketchesStayOffTheirAsymptote)
{
    for (const int picture : {1, 4}) {
        RandomSource random(1, {picture, picture == 1 ? 2 : 1, 5});
        const auto question = createQuestion("exponentialgraphs", random);
        const Block options = question->parts().at(0).entryNode.layout({metrics, 800});
        const auto first =
            std::ranges::find_if(options.shapes, [](const Shape& s) { return s.within && s.pen.ink == plotPen.ink; });
        ASSERT_NE(first, options.shapes.end());
        // The x-axis is the longest level line in the first sketch's area.
        const Rect area = *first->within;
        double axisY = 0, longest = 0;
        for (const Shape& shape : options.shapes)
            if (shape.points.size() == 2 && std::abs(shape.points[0].y - shape.points[1].y) < 1e-6 &&
                shape.points[0].x < area.right() && shape.points[1].x > area.x)
                if (const double run = std::abs(shape.points[1].x - shape.points[0].x); run > longest) {
                    longest = run;
                    axisY = shape.points[0].y;
                }
        ASSERT_GT(longest, area.width / 2);
        // The reciprocal comes in two branches, one each side of the y-axis.
        double closest = 1e9;
        for (const Shape& curve : options.shapes)
            if (curve.within && curve.within->x == area.x && curve.pen.ink == plotPen.ink)
                for (const Point point : curve.points)
                    if (point.x < area.x + area.width / 3 || point.x > area.right() - area.width / 3)
                        closest = std::min(closest, std::abs(axisY - point.y));
        EXPECT_GT(closest, 6) << "picture " << picture;
    }
}

} // namespace mp::test

namespace mp::test {

// The boxes and options that a reviewer or a test types into carry the names their descriptions give them.
TEST(AlgebraB, BoxesAndOptionsCarryTheirOwnNames)
{
    const std::pair<const char*, const char*> questions[] = {
        {"substitute", "U3fqu15ansbox5 U3fqu15ansbox6 U3fqu15ansbox7 U3fqu15ansbox1 U3fqu15ansbox2 U3fqu15ansbox3"},
        {"circle1", "input1 input2 input3 inorout(inside outside) input4"},
        {"graphtransformations2", "tginput1 tginput2 tginput3 tginput4 tginput5 tginput6 tginput7 tginput8 tginput13 "
                                  "tginput14"},
    };
    for (const auto& [key, expected] : questions) {
        RandomSource random(1);
        const auto question = createQuestion(key, random);
        std::string names;
        for (const auto& input : question->inputs()) {
            names += (names.empty() ? "" : " ") + input->name;
            if (input->optionName)
                names += "(" + input->optionName(1) + " " + input->optionName(2) + ")";
        }
        EXPECT_EQ(names, expected);
    }
    // The expressions' prompts and shown answers are numbered as their boxes are.
    RandomSource random(1);
    const auto question = createQuestion("substitute", random);
    EXPECT_EQ(question->parts().front().shown.name(), "U3fqu15ans5");
    EXPECT_EQ(question->parts().back().shown.name(), "U3fqu15ans3");
}

} // namespace mp::test
