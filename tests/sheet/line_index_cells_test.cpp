#include "sheet/block.h"
#include "sheet/line_index.h"

#include <gtest/gtest.h>

namespace mp {
namespace {

// Every stroke is found where it alone lies once the index has filed the strokes in cells: the last that it files,
// the edge that closes a shape, and the strokes of shapes drawn after the cells were made, beyond their bounds too.
TEST(LineIndexCells, FindEveryStrokeFiledBeforeAndAfterTheyAreMade)
{
    std::vector<Shape> shapes;
    const auto addTriangle = [&](Point at) {
        shapes.push_back({{at, at + Point{20, 0}, at + Point{10, 20}}, Pen{Ink::Text, 1.8}, true});
        shapes.back().obstacle = true;
    };
    for (int i = 0; i < 6; ++i)
        addTriangle({40.0 * i, 40.0 * (i % 2)});
    LineIndex lines(shapes);
    const auto expectEveryEdgeFound = [&](std::size_t fromShape) {
        for (std::size_t each = fromShape; each < shapes.size(); ++each) {
            const std::vector<Point>& corners = shapes[each].points;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Point middle = midpoint(corners[i], corners[(i + 1) % corners.size()]);
                EXPECT_EQ(lines.firstCrossing({middle.x - 0.5, middle.y - 0.5, 1, 1}), &shapes[each])
                    << "shape " << each << ", edge " << i;
            }
        }
    };
    // A few searches of an empty corner, after which the index makes its cells.
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(lines.crosses({-100, -100, 1, 1}));
    expectEveryEdgeFound(0);
    const std::size_t drawnBefore = shapes.size();
    addTriangle({100, 20});
    addTriangle({400, 300});
    expectEveryEdgeFound(drawnBefore);
}

} // namespace
} // namespace mp
