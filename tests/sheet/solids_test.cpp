#include "sheet/solids.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mp {
namespace {

struct NoText : Metrics {
    double width(std::string_view, const Font&) const override { return 0; }
};

// How many stretches of edge are drawn whole, and how many dashed.
std::pair<int, int> seenAndHidden(const Polyhedron& solid)
{
    Figure figure(100, 100);
    drawSolid(figure, solid);
    std::pair<int, int> counts;
    for (const Shape& shape : Node(figure).layout({NoText(), 200}).shapes)
        if (!shape.closed)
            ++(shape.pen.dashed ? counts.second : counts.first);
    return counts;
}

} // namespace

TEST(Solids, EdgesBehindAFaceAreDashed)
{
    EXPECT_EQ(seenAndHidden(cuboid(4, 2, 3)), std::pair(9, 3));
    EXPECT_EQ(seenAndHidden(pyramid(4, 4, 4)), std::pair(5, 3));
    EXPECT_EQ(seenAndHidden(prism({{0, 0}, {4, 0}, {2, 3}}, 5)), std::pair(6, 3));
    // A step whose tall end is on the right hides the far end of one edge, which is so drawn in two stretches.
    EXPECT_EQ(seenAndHidden(prism({{0, 0}, {6, 0}, {6, 4}, {3, 4}, {3, 2}, {0, 2}}, 2)), std::pair(13, 6));
}

} // namespace mp
