#include "sheet/step_arrow.h"

#include <algorithm>

namespace mp {

Node stepArrow(Node label)
{
    return Node::inLine("↓ " + label.flat(), {label}, [label](const Setting& setting) {
        const double size = setting.font.size;
        const Setting small = setting.sized(std::max(15, static_cast<int>(size * 0.85))).inked(Ink::Accent);
        Block words = label.layout(small.within(1e6));
        const double length = std::max(1.8 * size, words.height + 6);
        const double gap = 0.3 * size;
        // As much room on the left as the label takes on the right, so that a centred cell centres the arrow.
        const double x = words.width + gap;
        Block block{2 * x, length, (length + words.height) / 2 - words.depth()};
        const Pen pen{Ink::Accent, 1.8};
        block.addLine({{x, 2}, {x, length - 2}}, pen);
        block.addLine({{x - 5, length - 8}, {x, length - 2}, {x + 5, length - 8}}, pen);
        const Point at{x + gap, (length - words.height) / 2};
        block.place(std::move(words), at);
        return block;
    });
}

} // namespace mp
