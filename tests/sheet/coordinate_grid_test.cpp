#include "sheet/chart_reading.h"
#include "sheet/coordinate_grid.h"
#include "sheet/input.h"
#include "sheet/text.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mp {
namespace {

struct NarrowText : Metrics {
    double width(std::string_view text, const Font&) const override { return 4.0 * text.size(); }
} const narrow;

std::vector<Point> placesOf(const std::string& text, const Block& block)
{
    std::vector<Point> places;
    for (const Run& run : block.runs)
        if (run.text == text)
            places.push_back(run.inkBounds().centre());
    return places;
}

std::vector<const Shape*> plotted(const Block& block)
{
    std::vector<const Shape*> marks;
    for (const Shape& shape : block.shapes)
        if (shape.within)
            marks.push_back(&shape);
    return marks;
}

bool staysWithin(const Shape& mark)
{
    return std::ranges::all_of(mark.points, [&](Point point) {
        const Rect area = mark.within->grown(0.01);
        return point.x >= area.x && point.x <= area.right() && point.y >= area.y && point.y <= area.bottom();
    });
}

} // namespace

TEST(CoordinateGrid, APointLiesLevelWithItsNumbersAtAnyScale)
{
    const CoordinateGrid grid({-1, 4}, {20, 100, 20, 10}, 300, 200);
    const Block block = Node(grid.figure().dot(grid.at(Point{3, 60}))).layout({narrow, 400});
    const Point dot = std::ranges::find(block.shapes, Ink::Text, &Shape::fill)->points.front() - Point{2.5, 0};
    EXPECT_NEAR(placesOf("3", block).at(0).x, dot.x, 1);
    EXPECT_NEAR(placesOf("60", block).at(0).y, dot.y, 1);
}

// The tick nearest to a number, of those of its axis at the pixels given.
double nearestTick(Point number, const std::vector<double>& ticks)
{
    return *std::ranges::min_element(ticks, {}, [&](double tick) { return std::abs(tick - number.x); });
}

// A line is seen as wide as its pen, a region's edge with no pen as thin as its outline: the checks of what a line
// runs into count what is painted.
TEST(Shape, TouchesWhatItsStrokeReaches)
{
    const double half = plotPen.width / 2;
    const auto level = [](double y, Pen pen) { return Shape{{{20, y}, {80, y}}, pen, false, Ink::None, true}; };
    const Rect backing{40, 40, 24, 16};
    EXPECT_TRUE(level(backing.y - half + 0.4, plotPen).touches(backing));
    EXPECT_FALSE(level(backing.y - half - 0.1, plotPen).touches(backing));
    // A curve under a number, 1 pixel below its ink, and the same edge of a shaded disc with no pen.
    const Rect ink = mp::Run{{40, 80}, 10, "2", {14}}.inkBounds();
    const double radius = 30;
    const Point centre{ink.centre().x, ink.bottom() + 1 + radius};
    EXPECT_TRUE((Shape{arcPoints(centre, radius, 0, 360), plotPen, true}.touches(ink)));
    EXPECT_FALSE((Shape{arcPoints(centre, radius, 0, 360), noPen, true, Ink::Shade}.touches(ink)));
    EXPECT_TRUE((Shape{arcPoints(centre - Point{0, 1.5}, radius, 0, 360), noPen, true, Ink::Shade}.touches(ink)));
}

TEST(CoordinateGrid, ANumberInTheWayOfALineMovesRoundItAndCutsAwayOnlyThePaper)
{
    const CoordinateGrid grid({0, 9}, {-1, 1}, 40);
    Figure figure = grid.figure();
    // A line down from the place of 3, one right through the axis at 5, and one that grazes the top of the place
    // of 6.
    figure.line(grid.at({{3, 0}, {3, -1}})).line(grid.at({{5, 1}, {5, -1}})).line(grid.at({{5.8, -0.2}, {6.2, -0.2}}));
    const Block block = Node(figure).layout({narrow, 400});
    const double row = placesOf("4", block).at(0).y;
    const double four = placesOf("4", block)[0].x;
    std::vector<double> ticks;
    for (int i = 1; i <= 9; ++i)
        ticks.push_back(four + 40 * (i - 4));
    // Nothing is hidden: no paper patch is drawn, and no line runs through a number or its backing.
    EXPECT_TRUE(std::ranges::none_of(block.shapes, [](const Shape& shape) { return shape.fill == Ink::Paper; }));
    for (const mp::Run& run : block.runs)
        for (const Shape& shape : block.shapes) {
            EXPECT_FALSE(shape.obstacle && shape.touches(run.inkBounds())) << run.text;
        }
    for (const Rect& backing : block.backings)
        for (const Shape& shape : block.shapes) {
            EXPECT_FALSE(shape.obstacle && shape.touches(backing));
        }
    // The 3 and the 5 move round the lines by a few pixels, and each still stands nearest its own tick.
    for (const auto& [number, tick] : {std::pair{"3", 2}, {"5", 4}}) {
        const Point place = placesOf(number, block).at(0);
        EXPECT_GT(length(place - Point{ticks[tick], row}), 2) << number;
        EXPECT_LT(length(place - Point{ticks[tick], row}), 30) << number;
        EXPECT_EQ(nearestTick(place, ticks), ticks[tick]) << number;
    }
    // Out along its tick by a few pixels, still under it, and clear of the line at 8 pixels below the axis.
    const Point six = placesOf("6", block).at(0);
    EXPECT_NEAR(six.x, four + 80, 0.01);
    EXPECT_GT(six.y, row + 1);
    EXPECT_LT(six.y, row + 8);
    // A backing stops the squared paper short of its number, and only the paper.
    for (const Rect& backing : block.backings)
        for (const Shape& shape : block.shapes) {
            if (shape.role == Role::Rule) {
                EXPECT_FALSE(shape.crosses(backing.grown(-0.01)));
            }
        }
    // At the end of the x-axis, the 0 stands with the numbers of the y-axis.
    ASSERT_EQ(placesOf("0", block).size(), 1);
    EXPECT_NEAR(placesOf("0", block)[0].y, placesOf("4", block)[0].y - 14.22, 20);
    EXPECT_LT(placesOf("0", block)[0].x, placesOf("1", block)[0].x - 20);
}

// A region of the plane, as for an inequality, and a triangle with its outline, as for an enlargement.
TEST(Chart, FillsLieUnderThePaperAndTheAxesSoThatEveryLineShowsThrough)
{
    const CoordinateGrid grid({-2, 4}, {-2, 4}, 30);
    Chart chart(grid);
    chart.shade({{0, 0}, {3, 0}, {0, 3}});
    Figure figure = chart.figure();
    figure.polygon(grid.at({{-1, -1}, {-0.5, -1}, {-0.5, -2}}));
    const Block block = Node(figure).layout({narrow, 400});
    const auto firstLine =
        std::ranges::find_if(block.shapes, [](const Shape& shape) { return shape.role != Role::Mark; });
    ASSERT_NE(firstLine, block.shapes.end());
    int fills = 0;
    for (auto shape = block.shapes.begin(); shape != block.shapes.end(); ++shape)
        if (shape->isFill()) {
            ++fills;
            EXPECT_LT(shape - block.shapes.begin(), firstLine - block.shapes.begin());
            EXPECT_TRUE(shape->translucent);
        }
    EXPECT_EQ(fills, 2);
    // The triangle keeps its outline, drawn over the paper.
    EXPECT_TRUE(std::ranges::any_of(firstLine, block.shapes.end(), [](const Shape& shape) {
        return shape.closed && shape.points.size() == 3 && shape.pen.ink == outlinePen.ink;
    }));
}

TEST(CoordinateGrid, TheSharedZeroStandsApartFromTheNumbersBesideIt)
{
    // At 27 pixels a unit, as the shaded regions are drawn, with a line through the origin's lower left corner.
    const CoordinateGrid grid({-4, 7}, {-4, 5}, 27);
    Figure figure = grid.figure();
    figure.line(grid.at({{-4, -4}, {5, 5}}));
    const Block block = Node(figure).layout({narrow, 400});
    const auto numbers = test::readChart(block);
    EXPECT_NEAR(numbers.across.fromValue, -4, 1e-9);
    EXPECT_NEAR(numbers.across.toValue, 7, 1e-9);
    EXPECT_NEAR(numbers.up.fromValue, 5, 1e-9);
    EXPECT_NEAR(numbers.up.toValue, -4, 1e-9);
    std::vector<Rect> zeros, minusOnes;
    for (const mp::Run& run : block.runs)
        if (run.text == "0" || run.text == "−1")
            (run.text == "0" ? zeros : minusOnes).push_back(run.inkBounds());
    ASSERT_EQ(zeros.size(), 1);
    ASSERT_EQ(minusOnes.size(), 2);
    // The -1 of the x-axis is the higher of the two; the 0 keeps a wide gap from it, so they never read as -10, and
    // stands in a corner that keeps a text's clearance from the line, so it is not crowded.
    const Rect xMinusOne = std::ranges::min(minusOnes, {}, &Rect::y);
    EXPECT_GE(zeros[0].x - xMinusOne.right(), 5);
    for (const Block::AxisNumber& number : block.axisNumbers)
        EXPECT_FALSE(number.crowded) << number.tick.x << ", " << number.tick.y;
}

TEST(Chart, BarsOfUnequalWidthsReadBackOffTheirOwnAxes)
{
    Chart chart(CoordinateGrid({0, 100, 20, 10, 0, {}, text("Length (cm)")},
                               {0, 3, 0.5, 0.5, 0.1, {}, text("Frequency density")}, 300, 200));
    chart.bar(0, 10, 2.2).bar(10, 40, 0.7).bar(40, 100, 3.6);
    const auto bars = test::barsOf(Node(chart).layout({narrow, 600}));
    ASSERT_EQ(bars.size(), 3);
    // The last bar is cut at the top of the scale, 3.
    const std::vector<std::array<double, 3>> expected{{0, 10, 2.2}, {10, 40, 0.7}, {40, 100, 3}};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_NEAR(bars[i].first.x, expected[i][0], 0.01);
        EXPECT_NEAR(bars[i].second.x, expected[i][1], 0.01);
        EXPECT_NEAR(bars[i].first.y, 0, 0.001);
        EXPECT_NEAR(bars[i].second.y, expected[i][2], 0.001);
    }
}

TEST(Chart, ACategoryAxisNamesEachBarUnderItsMiddle)
{
    GridAxis colours{0, 3, 1, 0};
    colours.categories = {text("Red"), text("Blue"), text("Green")};
    Chart chart(CoordinateGrid(colours, {0, 10, 2, 1, 0, {}, text("Frequency")}, 240, 200));
    chart.categoryBar(1, 4).categoryBar(2, 7).categoryBar(3, 10);
    const Block block = Node(chart).layout({narrow, 600});
    // The bars, in the order in which they were drawn.
    std::vector<Rect> drawn;
    for (const Shape& shape : block.shapes)
        if (shape.closed && shape.fill == Ink::Tint) {
            const auto [left, right] = std::ranges::minmax(shape.points, {}, &Point::x);
            drawn.push_back({left.x, 0, right.x - left.x, 0});
        }
    const auto heights = test::barsOf(block);
    ASSERT_EQ(drawn.size(), 3);
    const char* names[] = {"Red", "Blue", "Green"};
    const double expected[] = {4, 7, 10};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(placesOf(names[i], block).size(), 1) << names[i];
        EXPECT_NEAR(placesOf(names[i], block)[0].x, drawn[i].centre().x, 0.5) << names[i];
        EXPECT_NEAR(heights[i].second.y, expected[i], 0.001) << names[i];
    }
}

TEST(Chart, CurvesStayOnTheirAxesAndBreakAtAsymptotes)
{
    struct Case {
        const char* name;
        std::function<double(double)> function;
        GridAxis x;
        GridAxis y;
        std::size_t pieces;
    };
    const std::vector<Case> cases{
        {"parabola", [](double x) { return x * x - 3; }, {-5, 5}, {-4, 10, 2}, 1},
        {"line off both ends", [](double x) { return 3 * x - 10; }, {-5, 5}, {-10, 10, 2}, 1},
        {"reciprocal", [](double x) { return 1 / x; }, {-4, 4}, {-4, 4}, 2},
        {"tan", [](double x) { return std::tan(x * std::numbers::pi / 180); }, {0, 360, 90, 90}, {-4, 4}, 3},
        {"exponential", [](double x) { return std::exp2(x); }, {-3, 5}, {0, 10, 2}, 1},
    };
    for (const Case& each : cases) {
        const Chart chart = Chart(CoordinateGrid(each.x, each.y, 240, 240)).curve(each.function);
        const Block block = Node(chart).layout({narrow, 600});
        const auto marks = plotted(block);
        EXPECT_EQ(marks.size(), each.pieces) << each.name;
        const test::ChartReading reading = test::readChart(block);
        for (const Shape* mark : marks) {
            EXPECT_TRUE(staysWithin(*mark)) << each.name;
            // No piece jumps: each step between samples is short.
            for (std::size_t i = 1; i < mark->points.size(); ++i)
                EXPECT_LT(length(mark->points[i] - mark->points[i - 1]), 60) << each.name;
            for (const Point pixel : mark->points) {
                const Point value = reading.value(pixel);
                EXPECT_NEAR(value.y, each.function(value.x), 0.05 * (each.y.high - each.y.low)) << each.name;
            }
        }
    }
}

TEST(Chart, ShadedRegionsAndGuideLinesAreCutToTheAxes)
{
    Chart chart(CoordinateGrid({0, 10}, {0, 10}, 200, 200));
    chart.shade({{-5, -5}, {15, -5}, {5, 20}}).readUp({4, 8}).shadeUnder([](double x) { return 12 - x; }, 0, 10);
    const Block block = Node(chart).layout({narrow, 600});
    ASSERT_EQ(plotted(block).size(), 3);
    for (const Shape* mark : plotted(block))
        EXPECT_TRUE(staysWithin(*mark));
    // The reading line runs from x = 4 on the x-axis up to the point and across to y = 8.
    const test::ChartReading reading = test::readChart(block);
    const auto marks = plotted(block);
    const Shape& guide = **std::ranges::find_if(marks, [](const Shape* mark) { return !mark->closed; });
    ASSERT_EQ(guide.points.size(), 3);
    EXPECT_NEAR(reading.value(guide.points[0]).x, 4, 0.01);
    EXPECT_NEAR(reading.value(guide.points[0]).y, 0, 0.01);
    EXPECT_NEAR(reading.value(guide.points[2]).x, 0, 0.01);
    EXPECT_NEAR(reading.value(guide.points[2]).y, 8, 0.01);
}

TEST(Chart, ATangentHasTheGradientOfItsCurveWhereItTouches)
{
    const auto square = [](double x) { return x * x; };
    const Chart chart = Chart(CoordinateGrid({-1, 4}, {-2, 10, 2}, 200, 240)).curve(square).tangent(square, 1.5);
    const Block block = Node(chart).layout({narrow, 600});
    const auto marks = plotted(block);
    ASSERT_EQ(marks.size(), 2);
    const test::ChartReading reading = test::readChart(block);
    const Point from = reading.value(marks[1]->points.front());
    const Point to = reading.value(marks[1]->points.back());
    const double gradient = (to.y - from.y) / (to.x - from.x);
    EXPECT_NEAR(gradient, 3, 0.01);
    EXPECT_NEAR(from.y + gradient * (1.5 - from.x), 2.25, 0.01);
}

TEST(Chart, AGradientTrianglesLengthMovesAlongItsSideWhereTheMiddleIsCrowded)
{
    // The rise lies on the y axis, with its numbers on the left, and a line crosses its middle on the right.
    Chart chart(CoordinateGrid({-2, 2}, {0, 10, 2}, 30));
    chart.polyline({{0, 4}, {2, 4}}, plotPen).gradientTriangle({-1, 8}, {0, 0}, "run", "rise");
    const Block block = Node(chart).layout({narrow, 600});
    const auto rise = placesOf("rise", block);
    ASSERT_EQ(rise.size(), 1u);
    const Point axisTop = placesOf("8", block).at(0);
    const Point axisFoot = placesOf("0", block).at(0);
    EXPECT_GT(rise[0].x, axisTop.x);
    EXPECT_GT(rise[0].y, axisTop.y);
    EXPECT_LT(rise[0].y, axisFoot.y);
    EXPECT_EQ(placesOf("run", block).size(), 1u);
}

TEST(Chart, APointToClickStandsOnItsValueWithATargetLargeEnoughToHit)
{
    const Choice points = Choice::points("point", 3);
    Chart chart(CoordinateGrid({0, 10, 2}, {0, 50, 10}, 200, 150));
    chart.option(points.option(1), {2, 10}).option(points.option(2), {6.5, 33}).option(points.option(3), {10, 50});
    const Block block = Node(chart).layout({narrow, 600});
    ASSERT_EQ(block.controls.size(), 3);
    const test::ChartReading reading = test::readChart(block);
    const std::vector<Point> expected{{2, 10}, {6.5, 33}, {10, 50}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Slot& slot = block.controls[i];
        EXPECT_EQ(slot.name, "point" + std::to_string(i + 1));
        EXPECT_GE(std::min(slot.area.width, slot.area.height), clickTarget);
        EXPECT_NEAR(reading.value(slot.area.centre()).x, expected[i].x, 0.01);
        EXPECT_NEAR(reading.value(slot.area.centre()).y, expected[i].y, 0.01);
    }
}

} // namespace mp
