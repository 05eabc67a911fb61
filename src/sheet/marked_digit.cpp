/*
 * Cuts a number in three when the node is made, then at layout sets the middle character in bold
 * on its patch and joins the pieces from left to right.
 */
#include "sheet/marked_digit.h"

#include "sheet/text.h"

namespace mp {

Node withMarkedDigit(const std::string& number, std::size_t position)
{
    const std::string before = number.substr(0, position);
    const std::string marked = number.substr(position, 1);
    // A position equal to the length marks nothing, and the minimum keeps this call in range; a
    // larger one already throws above.
    const std::string after = number.substr(std::min(number.size(), position + 1));
    return Node::inLine(before + "*" + marked + "*" + after, {}, [=](const Setting& setting) {
        const double size = setting.font.size;
        Block block = layoutRun(before, setting);
        Block digit = layoutRun(marked, setting.emboldened().inked(Ink::Accent));
        const double padding = 0.14 * size;
        Block patch{digit.width + 2 * padding, digit.height, digit.baseline};
        patch.addRoundedRect({0, digit.baseline - 0.86 * size, patch.width, 1.08 * size}, 0.18 * size, Ink::Tint,
                             {Ink::Accent, 1.2});
        patch.place(std::move(digit), {padding, 0});
        block.append(std::move(patch), 1);
        block.append(layoutRun(after, setting), 1);
        return block;
    });
}

} // namespace mp
