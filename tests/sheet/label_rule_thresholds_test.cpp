#include "sheet/label_rules.h"

#include <gtest/gtest.h>

namespace mp {
namespace {

// An angle's label by its arc, of radius 60 from 0° to 40° about the origin, that stands 30 pixels left of a corner:
// inside any angle of that corner, up to one just short of a straight line, and so reading as that angle's, since it
// stands nearer that corner than its own.
TEST(LabelRuleThresholds, AnAngleUpToAlmostStraightHoldsALabelThatStandsInsideIt)
{
    const Block::AngleLabel label{{0, 0}, 60, 0, 40, {62, 20, 8, 8}};
    const Point corner{100, 24};
    ASSERT_LT(fromArc(label), 30);
    // Angles of 30°, 120° and 179°, and a straight line through the corner.
    const std::pair<double, bool> halfAngles[] = {{15, true}, {60, true}, {89.5, true}, {90, false}};
    for (const auto& [half, inside] : halfAngles) {
        const std::string why = misplaced(label, {{corner, {180 - half, 180 + half}}});
        EXPECT_EQ(why.empty(), !inside) << 2 * half << "°: " << why;
        if (inside) {
            EXPECT_EQ(why, "stands inside the angle at (100, 24), nearer it than its own corner");
        }
    }
}

// An arrow from a label may run through the head drawn at its own tip, and through no other line, though it ends as
// near as 14 pixels from the tip.
TEST(LabelRuleThresholds, OnlyTheArrowsOwnHeadLiesByItsTip)
{
    const Block::PointedLabel label{{100, 100}, {40, 100}, {20, 92, 20, 16}};
    const auto obstacle = [](std::vector<Point> points, bool closed) {
        Shape shape{std::move(points), Pen{Ink::Text, 1.3}, closed};
        shape.obstacle = true;
        return shape;
    };
    const std::vector<Shape> arrow{obstacle({{40, 100}, {100, 100}}, false),
                                   obstacle({{100, 100}, {93, 96}, {93, 104}}, true)};
    EXPECT_EQ(crossedBy(label, arrow), "");
    std::vector<Shape> crossed = arrow;
    crossed.push_back(obstacle({{88, 92}, {88, 108}}, false));
    EXPECT_EQ(crossedBy(label, crossed), "crosses the line from (88, 92) to (88, 108)");
}

// A text lies on the border of squared paper where its box comes within the pen of the border's line, half a pixel
// either side of it, as it is painted.
TEST(LabelRuleThresholds, ATextOnTheBordersPenLiesOnTheBorder)
{
    const std::vector<std::pair<Point, Point>> border{{{100, 0}, {100, 200}}};
    const std::pair<double, bool> gaps[] = {{-3, true}, {0.3, true}, {0.7, false}, {5, false}};
    for (const auto& [gap, on] : gaps) {
        const Rect right{100 + gap, 90, 30, 12}, left{100 - gap - 30, 90, 30, 12};
        for (const Rect& text : {right, left})
            EXPECT_EQ(borderUnder(text, border).empty(), !on) << gap << " pixels from the border's line";
    }
}

} // namespace
} // namespace mp
