/*
 * Sets the stems and leaves as an unruled table, one row per stem, then adds a single vertical
 * line to the laid-out block.
 */
#include "sheet/stem_and_leaf.h"

#include "sheet/arrange.h"

#include <algorithm>

namespace mp {

Node stemAndLeaf(const std::vector<Node>& stems, const std::vector<std::vector<Node>>& leaves)
{
    constexpr Point padding{10, 3};
    std::vector<std::vector<Node>> rows;
    for (std::size_t row = 0; row < stems.size(); ++row) {
        rows.push_back({stems[row]});
        // Throws std::out_of_range when there are fewer leaf rows than stems; rows beyond the last
        // stem are ignored.
        for (const Node& leaf : leaves.at(row))
            rows.back().push_back(leaf);
    }
    const Node grid = table(rows, {.ruled = false, .padding = padding});
    return Node::group({grid}, [=](const Setting& setting) {
        Block block = grid.layout(setting);
        // The line stands at the widest stem plus 10 of padding on either side.
        double stemWidth = 0;
        for (const Node& stem : stems)
            stemWidth = std::max(stemWidth, stem.layout(setting).width + 2 * padding.x);
        block.addLine({{stemWidth, 0}, {stemWidth, block.height}}, {Ink::Text, 1.6});
        return block;
    });
}

} // namespace mp
