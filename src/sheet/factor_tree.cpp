/*
 * Lays a factor tree out on a grid of equal cells: the nodes are measured first, then joined by
 * lines and placed by their index in one flat list of children.
 */
#include "sheet/factor_tree.h"

#include <algorithm>

namespace mp {

Node factorTree(Node top, std::vector<FactorSplit> splits)
{
    // The top is child 0, and split k adds its prime at 2k - 1 and its rest at 2k. The sums for
    // position and parent below depend on this order.
    std::vector<Node> children{top};
    for (const FactorSplit& split : splits) {
        children.push_back(split.prime);
        children.push_back(split.rest);
    }
    return Node::group(children, [=](const Setting& setting) {
        std::vector<Block> blocks;
        double cellWidth = 0;
        double cellHeight = 0;
        for (const Node& child : children) {
            const Block& block = blocks.emplace_back(child.layout(setting));
            cellWidth = std::max(cellWidth, block.width);
            cellHeight = std::max(cellHeight, block.height);
        }
        // Split k stands on row k: its prime one column left of the factor it splits, its rest one column right.
        const double across = cellWidth / 2 + 18;
        const double down = cellHeight + 30;
        const auto centreOf = [&](std::size_t index) -> Point {
            // Index 3, the second split's prime, gives split 2 and column 1; index 4, its rest,
            // gives column 3. The factor they split stands between them in column 2.
            const auto split = static_cast<double>((index + 1) / 2);
            const double column = index == 0 ? 1 : index % 2 == 1 ? split - 1 : split + 1;
            return {cellWidth / 2 + across * column, cellHeight / 2 + down * split};
        };
        const auto count = static_cast<double>(splits.size());
        Block tree{cellWidth + across * (count + 1), cellHeight + down * count};
        for (std::size_t index = 1; index < blocks.size(); ++index) {
            // Both halves of a split hang from the rest before it, or from the top: 3 and 4 both
            // start at 2.
            const Point from = centreOf(index % 2 == 1 ? index - 1 : index - 2);
            const Point to = centreOf(index);
            tree.addLine({from + Point{0, cellHeight / 2 + 3}, to - Point{0, cellHeight / 2 + 3}}, {Ink::Outline, 1.6});
        }
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            const Point centre = centreOf(index);
            Block& block = blocks[index];
            const Point corner{centre.x - block.width / 2, centre.y - block.height / 2};
            tree.place(std::move(block), corner);
        }
        tree.baseline = tree.height / 2 + setting.axis();
        return tree;
    });
}

} // namespace mp
