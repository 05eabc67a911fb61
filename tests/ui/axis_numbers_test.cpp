#include "questions/algebra_b/graphtransformations1.h"
#include "sheet/label_rules.h"
#include "ui/theme.h"

#include <gtest/gtest.h>

namespace mp::ui {

// Kept clear of a curve through the crossing, the 0 stands on the diagonal of one of its corners, never slid along one
// axis, where it would read as a number of that axis between its ticks. In the small graph of y = f(x) + 3, whose
// parabola runs through the origin, slid up the y-axis it stood about halfway to the 2, level with the grid line of 1,
// and pushed the 2 above its tick: this is that graph, laid out in the fonts.
TEST(SharedZero, StandsOnTheDiagonalOfItsCornerInTheFonts)
{
    for (const double size : {110.0, 120.0}) {
        const Block block = graphtransformations1::graph(1, size).layout({theme::metrics(), 800});
        const auto numberShowing = [&](const std::string& text, bool upright) -> const Block::AxisNumber* {
            for (const mp::Run& run : block.runs)
                for (const Block::AxisNumber& number : block.axisNumbers)
                    if (run.text == text && (number.way.y == 0) == upright &&
                        number.area.grown(1).contains(run.inkBounds()))
                        return &number;
            return nullptr;
        };
        const Block::AxisNumber* zero = numberShowing("0", false);
        const Block::AxisNumber* two = numberShowing("2", true);
        ASSERT_TRUE(zero && two) << size;
        const Point off = zero->area.centre() - zero->tick;
        EXPECT_LE(std::abs(std::abs(off.x) - std::abs(off.y)), textClearance) << size;
        EXPECT_TRUE(two->area.y <= two->tick.y && two->tick.y <= two->area.bottom()) << size;
    }
}

} // namespace mp::ui
