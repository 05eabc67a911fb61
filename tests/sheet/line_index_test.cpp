#include "sheet/block.h"
#include "sheet/line_index.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <random>

namespace mp {
namespace {

// The shortcuts that the placing of axis numbers takes must answer as the plain tests do, place by place, ties and
// all, since a number's place is the first of many that passes them.

// Whether the number reads as another tick's, measured in full: further than the reach from its own tick, or as
// near another tick of its axis.
bool astrayMeasured(const Block::AxisNumber& number, const std::vector<Point>& ticks)
{
    const Rect& area = number.area;
    const auto from = [&](Point tick) {
        return length({std::max({area.x - tick.x, 0.0, tick.x - area.right()}),
                       std::max({area.y - tick.y, 0.0, tick.y - area.bottom()})});
    };
    const double own = from(number.tick);
    return own > Block::axisNumberReach || std::ranges::any_of(ticks, [&](Point tick) {
               return tick != number.tick && std::abs(dot(tick - number.tick, number.way)) < 0.5 && from(tick) <= own;
           });
}

TEST(AxisNumberAstray, AnswersAsMeasuringEveryDistanceDoes)
{
    // Ticks 30 pixels apart along an x axis, and numbers round the middle one: on whole and quarter pixels, where a
    // number stands exactly the reach from its tick or exactly as near two ticks, and anywhere between.
    std::vector<Point> ticks;
    for (int i = 0; i < 5; ++i)
        ticks.push_back({100.0 + 30 * i, 300.3});
    const Point tick = ticks[2];
    std::mt19937 random(38);
    std::uniform_int_distribution<int> quarters(-160, 160);
    std::uniform_real_distribution<double> anywhere(-40, 40);
    int astray = 0, kept = 0;
    for (int i = 0; i < 200000; ++i) {
        const bool onQuarters = i % 2 == 0;
        const double across = onQuarters ? quarters(random) / 4.0 : anywhere(random);
        const double down = onQuarters ? quarters(random) / 8.0 : anywhere(random) / 2;
        const double width = i % 3 == 0 ? 30 : 17.25;
        const Rect area{tick.x + across - width / 2, tick.y + down, width, 15};
        const Block::AxisNumber number{tick, {0, 1}, area};
        const bool expected = astrayMeasured(number, ticks);
        ASSERT_EQ(Block::isAstray(number, ticks), expected) << area.x << ", " << area.y;
        (expected ? astray : kept) += 1;
    }
    // Both answers are met often, so that neither side of the shortcuts goes untried.
    EXPECT_GT(astray, 10000);
    EXPECT_GT(kept, 10000);
    // Exactly the reach away is still in reach, and exactly halfway to the next tick reads as that tick's.
    EXPECT_FALSE(Block::isAstray({tick, {0, 1}, {tick.x - 5, tick.y + 12, 10, 15}}, ticks));
    EXPECT_TRUE(Block::isAstray({tick, {0, 1}, {tick.x - 5, tick.y + 12.000001, 10, 15}}, ticks));
    EXPECT_TRUE(Block::isAstray({tick, {0, 1}, {tick.x + 10, tick.y + 3, 10, 15}}, ticks));
}

TEST(LineIndexCrossing, FindsALineWhereTestingEveryShapeDoes)
{
    // A curve of short pieces, a wide line and a region's edge with no pen, searched before and after the index
    // files them in cells.
    std::vector<Shape> shapes;
    Shape curve;
    for (int i = 0; i <= 400; ++i)
        curve.points.push_back({1.5 * i, 200 + 120 * std::sin(i / 25.0)});
    curve.pen = {Ink::Text, 2};
    Shape wide{{{0, 40}, {600, 380}}, {Ink::Text, 5}};
    Shape region{{{100, 100}, {300, 120}, {200, 330}}, noPen, true, Ink::Tint};
    for (Shape* shape : {&curve, &wide, &region}) {
        shape->obstacle = true;
        shapes.push_back(*shape);
    }
    LineIndex lines(shapes);
    std::mt19937 random(38);
    std::uniform_real_distribution<double> at(-20, 620), size(1, 30);
    int crossed = 0;
    for (int i = 0; i < 20000; ++i) {
        const Rect area{at(random), at(random) * 0.7, size(random), size(random)};
        const bool expected = std::ranges::any_of(
            shapes, [&](const Shape& shape) { return shape.crosses(area.grown(shape.pen.width / 2)); });
        const LineIndex::Stroke* found = lines.crossing(area);
        ASSERT_EQ(found != nullptr, expected) << i;
        ASSERT_EQ(lines.crosses(area), expected) << i;
        if (found) {
            ++crossed;
            EXPECT_TRUE(LineIndex::crosses(*found, area));
        }
    }
    EXPECT_GT(crossed, 2000);
}

TEST(LineIndexCrossingBeside, FindsTheNearestCrossingStrokeOfTheSameShapeWithinTheSteps)
{
    // A line of six strokes along y = 0 and, filed just after it, a stroke of another shape further along.
    std::vector<Shape> shapes{{{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}, {60, 0}}, {Ink::Text, 1}},
                              {{{70, 0}, {80, 0}}, {Ink::Text, 1}}};
    for (Shape& shape : shapes)
        shape.obstacle = true;
    LineIndex lines(shapes);
    const std::vector<const LineIndex::Stroke*> strokes = lines.near({-10, -10, 100, 20});
    ASSERT_EQ(strokes.size(), 7u);
    const auto across = [](double from, double to) { return Rect{from, -2, to - from, 4}; };
    EXPECT_EQ(lines.crossingBeside(*strokes[0], across(21, 29), 4), strokes[2]);
    EXPECT_EQ(lines.crossingBeside(*strokes[0], across(21, 29), 1), nullptr);
    // The nearer of two that cross, on either side.
    EXPECT_EQ(lines.crossingBeside(*strokes[0], across(21, 39), 4), strokes[2]);
    EXPECT_EQ(lines.crossingBeside(*strokes[5], across(21, 39), 4), strokes[3]);
    EXPECT_EQ(lines.crossingBeside(*strokes[0], across(51, 59), 4), nullptr);
    EXPECT_EQ(lines.crossingBeside(*strokes[0], across(51, 59), 5), strokes[5]);
    // Never the stroke itself, nor one of another shape however near.
    EXPECT_EQ(lines.crossingBeside(*strokes[2], across(21, 29), 4), nullptr);
    EXPECT_EQ(lines.crossingBeside(*strokes[5], across(71, 79), 4), nullptr);
}

} // namespace
} // namespace mp
