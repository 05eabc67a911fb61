#include "sheet/coordinate_grid.h"
#include "sheet/even_metrics.h"
#include "sheet/label_placer.h"
#include "sheet/label_rules.h"
#include "sheet/text.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mp {
namespace {

const FigureWidths figures;

Block laidOut(const Node& node)
{
    return node.layout({figures, 800});
}

const mp::Run& runOf(const Block& block, const std::string& text)
{
    const auto found = std::ranges::find(block.runs, text, &Run::text);
    EXPECT_NE(found, block.runs.end()) << text;
    return *found;
}

// The axis number that the run shows, as the placer recorded it, or none.
const Block::AxisNumber* numberOf(const Block& block, const mp::Run& run)
{
    const Point centre = run.inkBounds().centre();
    const auto found = std::ranges::find_if(block.axisNumbers, [&](const Block::AxisNumber& number) {
        return number.area.grown(1).contains({centre.x, centre.y});
    });
    return found == block.axisNumbers.end() ? nullptr : &*found;
}

} // namespace

// The 0 where the axes cross chooses first, in the corner between the two rows of numbers, where an empty grid
// leaves it room though the x-axis's "−1" would stand there; every other number then keeps a wide gap from it, more
// than twice the least between texts, so that none reads as one with it, as "02" or "−10".
TEST(SharedZero, TakesItsCornerFirstAndKeepsAWideGapFromTheNumbers)
{
    const auto parabola = [](double shift, double lift) {
        return [=](double x) { return (x - shift) * (x - shift) + lift; };
    };
    struct Case {
        const char* chart;
        Chart drawn;
        bool inItsCorner;
    };
    const Case cases[] = {
        {"an empty grid", Chart(CoordinateGrid({-5, 5}, {-5, 5}, 20)), true},
        {"a parabola through the crossing",
         Chart(CoordinateGrid({-4, 6, 2, 1}, {-6, 6, 2, 1}, 110, 154)).curve(parabola(1, -1)), false},
        {"a parabola by the crossing",
         Chart(CoordinateGrid({-4, 6, 2, 1}, {-6, 6, 2, 1}, 120, 168)).curve(parabola(-1, -4)), false},
    };
    for (const auto& [chart, drawn, inItsCorner] : cases) {
        const Block block = laidOut(drawn);
        const Rect zero = runOf(block, "0").inkBounds();
        for (const mp::Run& run : block.runs)
            if (&run != &runOf(block, "0")) {
                EXPECT_GE(gapBetween(zero, run.inkBounds()), 2 * leastTextGap) << chart << ": \"" << run.text << "\"";
            }
        if (inItsCorner) {
            const Block::AxisNumber* shared = numberOf(block, runOf(block, "0"));
            ASSERT_NE(shared, nullptr);
            const Point crossing = shared->tick;
            EXPECT_LT(zero.right(), crossing.x) << chart;
            EXPECT_GT(zero.y, crossing.y) << chart;
        }
    }
}

// A line's key beyond the edge of squared paper stands a pixel and a half clear of the paper's border, so that it
// never reads as part of the chart's frame.
TEST(LabelsOnSquaredPaper, StandClearOfItsBorder)
{
    for (const double end : {9.0, 9.4}) {
        Chart chart(CoordinateGrid({0, 10}, {0, 10}, 20));
        chart.polyline({{1, 1}, {end, 5}}).label({end, 5}, text("Blue"), {1, 0});
        const Block block = laidOut(chart);
        const Rect key = runOf(block, "Blue").inkBounds();
        EXPECT_EQ(borderUnder(key.grown(1.5), squaredPaperOf(block.shapes).borders), "") << "line to " << end;
    }
}

// A number that the question adds between the axis's own, such as an end time, keeps the chart's spacing from
// the numbers beside it, as a label does, so that "23" never reads as one with the "25" beside it.
TEST(AddedAxisNumbers, KeepTheChartsSpacingFromTheNumbersBesideThem)
{
    for (const double end : {21.0, 23.0}) {
        Chart chart(CoordinateGrid({.low = 0, .high = 25, .numberStep = 5, .lineStep = 1},
                                   {.low = 0, .high = 1.5, .numberStep = 10, .lineStep = 0.25}, 330, 150));
        chart.polyline({{0, 1}, {15, 1}, {end, 0}}).xNumber(end, Node(end));
        const Block block = laidOut(chart);
        const mp::Run& added = runOf(block, std::to_string(static_cast<int>(end)));
        const double spacing = textSpacing(block.axisNumbers);
        for (const mp::Run& run : block.runs)
            if (&run != &added) {
                EXPECT_GE(gapBetween(added.inkBounds(), run.inkBounds()), spacing) << end << " by " << run.text;
            }
    }
}

// An angle's label that a line keeps off its bisector turns about the vertex towards either arm, to whichever side
// is clear: in a figure and in its mirror image it stands inside the angle, as near its arc.
TEST(AngleLabels, TurnTowardsEitherArm)
{
    for (const double across : {25.0, 30.0}) {
        std::vector<double> fromItsArc;
        for (const double mirror : {1.0, -1.0}) {
            Figure figure(100, 168);
            figure.line({{100, 84}, {0, 0}, {100, -84}})
                .angle({100, 84}, {0, 0}, {100, -84}, text("x"))
                .line({{across, mirror * -5}, {across, mirror * 40}});
            const Block block = laidOut(figure);
            ASSERT_EQ(block.angleLabels.size(), 1u);
            const Block::AngleLabel& label = block.angleLabels[0];
            EXPECT_EQ(misplaced(label, cornersOf(block.shapes)), "");
            const double towards = direction(label.area.centre() - label.vertex);
            EXPECT_TRUE(towards > std::min(label.from, label.to) && towards < std::max(label.from, label.to))
                << "at " << towards << "°, across " << across;
            fromItsArc.push_back(fromArc(label));
        }
        EXPECT_NEAR(fromItsArc[0], fromItsArc[1], 0.5) << "a line across the bisector at " << across;
    }
}

// A label centred on its point cannot move, so its place is held before any other label chooses, whatever the order
// in which the figure asks for them: a label beside a point stands clear of it, though asked for first.
TEST(FixedLabels, HoldTheirPlacesBeforeOthersChoose)
{
    for (const double apart : {12.0, 16.0, 20.0}) {
        Figure figure(100, 100);
        figure.add({{0, -50}, {100, 50}}, {}, [](Plotter&) {})
            .label({20, 0}, text("P"), {1, 0})
            .label({20 + apart, 0}, text("Q"));
        const Block block = laidOut(figure);
        EXPECT_GE(gapBetween(runOf(block, "P").inkBounds(), runOf(block, "Q").inkBounds()), leastTextGap)
            << apart << " apart";
    }
}

// A label pinned beside its anchor stands on the side given only where that is clear: of the other labels by their
// gap, and, with no backing, of the border of squared paper. Otherwise it takes the other side.
TEST(PinnedLabels, TakeTheOtherSideWhereTheSideGivenIsNotClear)
{
    struct Case {
        const char* what;
        std::function<void(Plotter&)> draw;
    };
    // The pin's box stands 6 pixels right of its anchor, from 26.2 to 35.8.
    const Case cases[] = {
        {"beside another label",
         [](Plotter& plotter) {
             plotter.label(text("Q"), {41.6, -50}, {});
             plotter.pin(text("P"), {20, -50}, {1, 0});
         }},
        {"unbacked, on the border of squared paper",
         [](Plotter& plotter) {
             for (const double x : {0.0, 10.0, 20.0, 31.0})
                 plotter.rule({x, -80}, {x, -20}, gridPen);
             for (const double y : {-80.0, -50.0, -20.0})
                 plotter.rule({0, y}, {31, y}, gridPen);
             plotter.pinAlong(text("P"), {20, -40}, {}, {1, 0}, false);
         }},
    };
    for (const auto& [what, draw] : cases) {
        Figure figure(100, 100);
        figure.add({{0, 0}, {100, 100}}, {}, draw);
        const Block block = laidOut(figure);
        ASSERT_TRUE(block.leftOut.empty()) << what;
        const Rect pinned = runOf(block, "P").inkBounds();
        for (const mp::Run& run : block.runs)
            if (run.text != "P") {
                EXPECT_GE(gapBetween(pinned, run.inkBounds()), LabelPlacer::gapFromLabels) << what;
            }
        EXPECT_EQ(borderUnder(pinned, squaredPaperOf(block.shapes).borders), "") << what;
    }
}

// An axis number with no clear place in reach falls back on the place that covers the least of the lines: here, on the
// far side of its axis, over a fine hatching rather than the heavy one on its own side.
TEST(AxisNumbers, WithNoClearPlaceCoverTheLeastInk)
{
    Figure figure(100, 100);
    figure.add({{0, 0}, {100, 100}}, {}, [](Plotter& plotter) {
        for (double x = 2; x <= 98; x += 4) {
            plotter.draw({{x, -48}, {x, -2}}, {Ink::Text, 3});
            plotter.draw({{x, -98}, {x, -52}}, {Ink::Text, 1});
        }
        plotter.axis({{0, -50}, {100, -50}}, markPen);
        plotter.axis({{50, -54}, {50, -46}}, markPen);
        plotter.axisNumber(Node(5).sized(axisNumberSize), {50, -50}, {0, 1});
    });
    const Block block = laidOut(figure);
    ASSERT_EQ(block.axisNumbers.size(), 1u);
    const Block::AxisNumber& number = block.axisNumbers[0];
    EXPECT_LT(number.area.bottom(), number.tick.y);
}

// A number that moves to the other side of its axis keeps the chart's spacing from the numbers placed after it, and
// they from it, as from a label. Here the x-axis's "−1" gives way to the 0 in its corner and moves above the axis,
// where a stroke beside its tick slides it left, under the y-axis's "1".
TEST(AxisNumbers, KeepTheGapOfANumberMovedOffItsRow)
{
    Chart chart(CoordinateGrid({-5, 5}, {-5, 5}, 20));
    const Block block = laidOut(chart.polyline({{-1.2, 0}, {-1.2, 1}}));
    const double spacing = textSpacing(block.axisNumbers);
    std::vector<const mp::Run*> numbers;
    for (const mp::Run& run : block.runs)
        if (numberOf(block, run))
            numbers.push_back(&run);
    for (auto one = numbers.begin(); one != numbers.end(); ++one)
        for (auto other = std::next(one); other != numbers.end(); ++other)
            EXPECT_GE(gapBetween((*one)->inkBounds(), (*other)->inkBounds()), spacing - 1e-9)
                << (*one)->text << " by " << (*other)->text;
}

// A number that finds no place clear of the lines in reach still never stands against another text. Here the stroke
// sends the x-axis's "−2" above the axis, and every place of its "−1" is barred, by the stroke or by the "−2"; its
// usual place beside the 0 would read "−10".
TEST(AxisNumbers, WithNoPlaceInReachStillKeepClearOfTheOtherNumbers)
{
    Chart chart(CoordinateGrid({-5, 5}, {-5, 5}, 20));
    const Block block = laidOut(chart.polyline({{-1.75, -1}, {-1.75, 0}}));
    const Rect zero = runOf(block, "0").inkBounds();
    std::vector<const mp::Run*> numbers;
    for (const mp::Run& run : block.runs)
        if (numberOf(block, run))
            numbers.push_back(&run);
    for (auto one = numbers.begin(); one != numbers.end(); ++one) {
        if ((*one)->text != "0") {
            EXPECT_GE(gapBetween(zero, (*one)->inkBounds()), 2 * leastTextGap) << (*one)->text;
        }
        for (auto other = std::next(one); other != numbers.end(); ++other)
            EXPECT_GE(gapBetween((*one)->inkBounds(), (*other)->inkBounds()), leastTextGap)
                << (*one)->text << " by " << (*other)->text;
    }
}

// A number moved to the other side of its axis, or the 0 to another corner, where nothing stands near it, is held to
// the clearance as every moved number is, though no pass of the search held it to that: it is not crowded. Here, in
// an empty grid, the x-axis's "−1" gives way to the 0 and moves above the axis.
TEST(AxisNumbers, MovedClearOfEveryTextAreNotCrowded)
{
    const Block block = laidOut(Chart(CoordinateGrid({-5, 5}, {-5, 5}, 20)));
    const Block::AxisNumber* minusOne = nullptr;
    for (const mp::Run& run : block.runs)
        if (const Block::AxisNumber* number = numberOf(block, run); number && run.text == "−1" && number->way.y > 0)
            minusOne = number;
    ASSERT_NE(minusOne, nullptr);
    EXPECT_TRUE(minusOne->moved);
    EXPECT_FALSE(minusOne->crowded);
    for (const Block::AxisNumber& number : block.axisNumbers)
        EXPECT_FALSE(number.crowded) << number.tick.x << ", " << number.tick.y;
}

// The 0 where the axes cross is searched with the clearance first, as every number is: by a dot marked on the crossing,
// as the centre of a circle is, it stands out in its corner the least that keeps its figures three pixels from the dot,
// rather than in a crowd by it.
TEST(SharedZero, KeepsTheClearanceFromAPointOnTheCrossing)
{
    const Block block = laidOut(Chart(CoordinateGrid({-5, 5}, {-5, 5}, 20)).point({0, 0}, PointStyle::Dot, Ink::Red));
    const mp::Run& zero = runOf(block, "0");
    const Block::AxisNumber* shared = numberOf(block, zero);
    ASSERT_NE(shared, nullptr);
    EXPECT_FALSE(shared->crowded);
    for (const Shape& shape : block.shapes)
        if (shape.role == Role::Mark && shape.obstacle)
            for (std::size_t i = 1; i < shape.points.size(); ++i) {
                EXPECT_GE(gapToStroke(inkOf(zero), shape.points[i - 1], shape.points[i]) - shape.reach(),
                          textClearance - 1e-9);
            }
}

// A line drawn along an axis, as the edge of a shaded region or of a plotted shape on the axis is, is of the axis's own
// ink: the 0 and the numbers stand by it as by the axis, where they stand on the empty grid.
TEST(AxisNumbers, StandByALineAlongTheirAxisAsByTheAxis)
{
    const auto numbersOf = [](const Block& block) {
        std::vector<std::pair<std::string, Point>> numbers;
        for (const mp::Run& run : block.runs)
            if (numberOf(block, run))
                numbers.emplace_back(run.text, run.at);
        return numbers;
    };
    const auto empty = numbersOf(laidOut(Chart(CoordinateGrid({-5, 5}, {-5, 5}, 20))));
    const std::pair<const char*, Chart> cases[] = {
        {"a region shaded from the crossing",
         Chart(CoordinateGrid({-5, 5}, {-5, 5}, 20)).shade({{0, 0}, {5, 0}, {5, 5}, {0, 5}})},
        {"a side along the y-axis", Chart(CoordinateGrid({-5, 5}, {-5, 5}, 20)).polyline({{0, -3}, {0, 0}})},
    };
    for (const auto& [what, chart] : cases) {
        const Block block = laidOut(chart);
        EXPECT_EQ(numbersOf(block), empty) << what;
        for (const Block::AxisNumber& number : block.axisNumbers)
            EXPECT_FALSE(number.crowded) << what << ": " << number.tick.x << ", " << number.tick.y;
    }
}

} // namespace mp
