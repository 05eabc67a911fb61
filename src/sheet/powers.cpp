/*
 * Builds on the notation for roots and fractions to make roots with an index, standard form and
 * fractional indices. The root and the fraction are laid out as usual, and the resulting block is
 * then shifted or given another baseline.
 */
#include "sheet/powers.h"

#include "sheet/notation.h"
#include "sheet/text.h"

#include <algorithm>

namespace mp {

Node rootOf(Node radicand, Node index)
{
    const Node sign = root(radicand);
    // Flattened as a power, so that the text reads unambiguously.
    const std::string flat = "(" + radicand.flat() + ")^(1/" + index.flat() + ")";
    return Node::inLine(flat, {index, radicand}, [=](const Setting& setting) {
        const double size = setting.font.size;
        Block small = index.layout(setting.sized(std::max(12, setting.font.size * 6 / 10)).within(1e6));
        Block whole = sign.layout(setting);
        // The index sits over the short rising stroke at the left of the sign, and pushes the sign right.
        const double indent = std::max(0.0, small.width - 0.22 * size);
        // The index ends half the font size above the bottom of the sign. If it is too tall for
        // that, its top is negative and everything moves down: a sign 26 high at size 20 with an
        // index 20 high gives -4, so the sign and its baseline drop by 4 and the index starts at
        // 0.
        const double indexTop = whole.height - 0.5 * size - small.height;
        const double drop = std::max(0.0, -indexTop);
        Block block{indent + whole.width, whole.height + drop, whole.baseline + drop};
        block.place(std::move(small), {0, indexTop + drop});
        block.place(std::move(whole), {indent, drop});
        return block;
    });
}

Node cubeRoot(Node radicand)
{
    return rootOf(std::move(radicand), 3);
}

Node standardForm(Node mantissa, Node exponent)
{
    return maths("{} x 10^{}", std::move(mantissa), std::move(exponent));
}

Node fractionalIndex(int numerator, int denominator)
{
    const Node fraction = frac(numerator, denominator);
    return Node::inLine(std::to_string(numerator) + "/" + std::to_string(denominator), {fraction},
                        [=](const Setting& setting) {
                            Block block = fraction.layout(setting);
                            // With its baseline at the bottom the fraction has no depth, so
                            // raised() lifts all of it by the usual rise.
                            block.baseline = block.height;
                            return block;
                        });
}

} // namespace mp
