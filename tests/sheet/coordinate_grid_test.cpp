#include "sheet/coordinate_grid.h"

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

} // namespace

TEST(CoordinateGrid, APointLiesLevelWithItsNumbersAtAnyScale)
{
    const CoordinateGrid grid({-1, 4}, {20, 100, 20, 10}, 300, 200);
    const Block block = Node(grid.figure().dot(grid.at(Point{3, 60}))).layout({narrow, 400});
    const Point dot = std::ranges::find(block.shapes, Ink::Text, &Shape::fill)->points.front() - Point{2.5, 0};
    EXPECT_NEAR(placesOf("3", block).at(0).x, dot.x, 1);
    EXPECT_NEAR(placesOf("60", block).at(0).y, dot.y, 1);
}

TEST(CoordinateGrid, ANumberUnderALineChangesSidesOrIsLeftOut)
{
    const CoordinateGrid grid({0, 9}, {-1, 1}, 40);
    Figure figure = grid.figure();
    figure.line(grid.at({{3, 0}, {3, -1}})).line(grid.at({{5, 1}, {5, -1}}));
    const Block block = Node(figure).layout({narrow, 400});
    EXPECT_LT(placesOf("3", block).at(0).y, placesOf("4", block).at(0).y - 10);
    EXPECT_TRUE(placesOf("5", block).empty());
    EXPECT_EQ(placesOf("0", block).size(), 1);
}

} // namespace mp
