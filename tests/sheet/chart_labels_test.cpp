#include "sheet/coordinate_grid.h"
#include "sheet/even_metrics.h"
#include "sheet/label_rules.h"
#include "sheet/text.h"

#include <gtest/gtest.h>

namespace mp {

// A mark 6 pixels left of the y-axis, its label asked for on the right: just across the axis there is room at once,
// but the arrow would cross the axis, so the label stands on the mark's own side.
TEST(ChartLabels, APointedLabelsArrowCrossesNoAxis)
{
    // Numbered only at 0, so that nothing but the axis stands between the mark and the room right of it.
    Chart chart(CoordinateGrid({-5, 5, 10, 1}, {-5, 5, 10, 1}, 20));
    chart.polyline({{-0.3, 1}, {-0.3, 3}}).pointedLabel({{-0.3, 2}}, {2, 2}, text("a"));
    const Block block = Node(chart).layout({EvenMetrics(), 800});
    ASSERT_EQ(block.pointedLabels.size(), 1u);
    const Block::PointedLabel& label = block.pointedLabels[0];
    EXPECT_EQ(crossedBy(label, block.shapes), "");
    EXPECT_LT(label.area.right(), label.tip.x);
}

} // namespace mp
