/*
 * Draws keys from left to right in rows that break at the setting's width, and gives the same keys
 * as flat text in the same order. The rows are worked out from the setting when the layout is
 * called, using its own copy of the keys.
 */
#include "sheet/calculator_keys.h"

#include <algorithm>

namespace mp {

Node calculatorKeys(std::vector<Node> keys)
{
    std::string flat;
    for (const Node& key : keys)
        flat += (flat.empty() ? "[" : " [") + key.flat() + "]";
    return Node::inLine(flat, keys, [keys](const Setting& setting) {
        const double size = setting.font.size;
        const double height = 1.7 * size;
        const double gap = 0.3 * size;
        // The 3 is the depth of the darker edge under a key: at size 20, 34 + 3 + 6 sets the rows
        // 43 apart.
        const double pitch = height + 3 + gap;
        Block block{0, height + 3, 0};
        Point at{0, 0};
        for (const Node& key : keys) {
            Block label = key.layout(setting.within(1e6));
            const double width = std::max(height, label.width + 0.8 * size);
            // What does not fit goes on a further row of keys.
            if (at.x > 0 && at.x + width > setting.width)
                at = {0, at.y + pitch};
            // A darker edge under each key, so that it reads as something to press.
            block.addRoundedRect({at.x, at.y + 3, width, height}, 0.25 * size, Ink::Outline);
            block.addRoundedRect({at.x, at.y, width, height}, 0.25 * size, Ink::Paper, {Ink::Outline, 1.2});
            const Point labelAt{at.x + (width - label.width) / 2, at.y + (height - label.height) / 2};
            // Further rows leave the baseline alone, so the block's baseline is that of its first
            // row.
            if (at.y == 0)
                block.baseline = std::max(block.baseline, labelAt.y + label.baseline);
            block.place(std::move(label), labelAt);
            at.x += width + gap;
            block.width = std::max(block.width, at.x - gap);
        }
        return block;
    });
}

} // namespace mp
