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
        const double height = 1.9 * size;
        const double gap = 0.35 * size;
        Block block{0, height + 3, 0};
        double x = 0;
        for (const Node& key : keys) {
            Block label = key.layout(setting.within(1e6));
            const double width = std::max(height * 1.15, label.width + 0.9 * size);
            // A darker edge under each key, so that it reads as something to press.
            block.addRoundedRect({x, 3, width, height}, 0.25 * size, Ink::Outline);
            block.addRoundedRect({x, 0, width, height}, 0.25 * size, Ink::Paper, {Ink::Outline, 1.2});
            const Point at{x + (width - label.width) / 2, (height - label.height) / 2};
            block.baseline = std::max(block.baseline, at.y + label.baseline);
            block.place(std::move(label), at);
            x += width + gap;
        }
        block.width = std::max(0.0, x - gap);
        return block;
    });
}

} // namespace mp
