/*
 * Builds the nodes for fractions, roots, brackets, powers and similar notation. Apart from struck
 * and trigRatio, each notation ends in Node::inLine, which takes a flat text, the child nodes and
 * a lambda that turns a Setting into a Block. The lambdas hold copies of their nodes and measure
 * afresh on each call. In a Block, y runs down from the top and the baseline is measured from
 * there too. Children are laid out first, their sizes fix the parent's lines and baseline, and
 * only then are they moved into it.
 */
#include "sheet/notation.h"

#include "sheet/text.h"

#include <algorithm>
#include <cctype>

namespace mp {
namespace {

constexpr double unlimited = 1e6;

Pen notationPen(const Setting& setting)
{
    // The stroke grows with the type: at size 20 it is 1.4 wide, or 1.9 in bold.
    return {setting.ink, setting.font.size * (setting.font.bold ? 0.095 : 0.07)};
}

Setting scriptSetting(const Setting& setting)
{
    // Integer arithmetic with a floor of 12: size 20 gives 14, while size 16 would give 11 and so
    // gets 12.
    return setting.sized(std::max(12, setting.font.size * 7 / 10)).within(unlimited);
}

Block tallBracket(double height, double baseline, bool opening, const Setting& setting)
{
    // The curve deepens with the height until it reaches 7: a height of 20 gives 4, and from 50
    // upwards it stays at 7. Half a sine wave, sampled every 10 degrees, then bows to the left for
    // an opening bracket and to the right for a closing one.
    const double bulge = std::min(7.0, 2 + height / 10);
    Block block{bulge + 5, height, baseline};
    std::vector<Point> points;
    for (int angle = 0; angle <= 180; angle += 10) {
        const double out = bulge * sinDegrees(angle);
        points.push_back({2.5 + (opening ? bulge - out : out), 1 + (height - 2) * angle / 180});
    }
    block.addLine(std::move(points), notationPen(setting));
    return block;
}

// An exponent whose baseline lies that far above the line's.
Block lifted(const Node& exponent, double rise, const Setting& setting)
{
    Block small = exponent.layout(scriptSetting(setting));
    // What is typed into a raised box must still be read at body size.
    if (!small.controls.empty() && setting.font.size > scriptSetting(setting).font.size)
        small = exponent.layout(setting.sized(std::max(16, setting.font.size * 7 / 8)).within(unlimited));
    // The block ends exactly on the line's baseline, with the exponent at its top, so the
    // exponent's own baseline lies lift above the line's. Taking at least the exponent's depth
    // keeps a deep one, such as a fraction, from hanging below the line.
    const double lift = std::max(rise, small.depth());
    Block block{0, small.baseline + lift, small.baseline + lift};
    block.place(std::move(small), {1, 0});
    return block;
}

} // namespace

Node frac(Node numerator, Node denominator)
{
    const std::string flat = "(" + numerator.flat() + ")/(" + denominator.flat() + ")";
    return Node::inLine(flat, {numerator, denominator}, [=](const Setting& setting) {
        Block top = numerator.layout(setting.within(unlimited));
        Block bottom = denominator.layout(setting.within(unlimited));
        // Boxes need more air around the bar than plain type. With a plain numerator 20 high, the
        // bar lies at 21.5 and the denominator starts at 23. Adding setting.axis() to the baseline
        // puts the bar that far above the line's baseline.
        const double gap = top.controls.empty() && bottom.controls.empty() ? 1.5 : 4;
        const double bar = top.height + gap;
        Block block{std::max(top.width, bottom.width) + 10, 0, bar + setting.axis()};
        block.addLine({{2, bar}, {block.width - 2, bar}}, notationPen(setting));
        // Both places are worked out before the moves below, because a block that has been moved
        // from can no longer be relied on for its width.
        const Point topAt{(block.width - top.width) / 2, 0};
        const Point bottomAt{(block.width - bottom.width) / 2, bar + gap};
        block.place(std::move(top), topAt);
        block.place(std::move(bottom), bottomAt);
        return block;
    });
}

Node frac(Fraction fraction)
{
    return frac(fraction.numerator, fraction.denominator);
}

Node mixed(MixedNumber number)
{
    return mixed(number.whole, number.part.numerator, number.part.denominator);
}

Node mixed(Node whole, Node numerator, Node denominator)
{
    const Node fraction = frac(numerator, denominator);
    return Node::inLine(whole.flat() + " " + fraction.flat(), {whole, fraction}, [=](const Setting& setting) {
        Block block = whole.layout(setting);
        // At this point the block holds just the whole number, so the wider gap depends on a box
        // there and not on one in the fraction.
        block.append(fraction.layout(setting), block.controls.empty() ? 1 : 4);
        return block;
    });
}

Node root(Node radicand)
{
    return Node::inLine("√(" + radicand.flat() + ")", {radicand}, [=](const Setting& setting) {
        Block inside = radicand.layout(setting.within(unlimited));
        const double size = setting.font.size;
        constexpr double bar = 3; // low enough to stand clear of a fraction bar above it
        const double clearance = bar + (inside.controls.empty() ? 0 : 4);
        const double sign = 0.62 * size;
        // The foot of the sign stops a little above the bottom of plain type but goes right down
        // beside a box. At size 20, a plain radicand 24 high gives a clearance of 3 and a foot at
        // 3 + 24 - 3 = 24.
        const double foot = clearance + inside.height - (inside.controls.empty() ? 0.15 * size : 0);
        Block block{sign + inside.width + 6, 0, inside.baseline + clearance};
        block.addLine({{1.5, foot - 0.38 * size},
                       {0.2 * size, foot - 0.46 * size},
                       {0.37 * size, foot},
                       {sign, bar},
                       {block.width - 2, bar}},
                      notationPen(setting));
        block.place(std::move(inside), {sign + 2.5, clearance});
        return block;
    });
}

Node bracketed(Node content)
{
    return Node::inLine("(" + content.flat() + ")", {content}, [=](const Setting& setting) {
        Block inside = content.layout(setting.within(unlimited));
        // Both brackets take the content's height and baseline, so the three blocks line up when
        // appended. They must be made before the content is moved away.
        Block block = tallBracket(inside.height, inside.baseline, true, setting);
        Block closing = tallBracket(inside.height, inside.baseline, false, setting);
        block.append(std::move(inside));
        block.append(std::move(closing));
        return block;
    });
}

Node columnVector(Node top, Node bottom)
{
    const Node column = Node::inLine(top.flat() + "; " + bottom.flat(), {top, bottom}, [=](const Setting& setting) {
        Block upper = top.layout(setting.within(unlimited));
        Block lower = bottom.layout(setting.within(unlimited));
        const double gap = upper.controls.empty() && lower.controls.empty() ? 2 : 5;
        const double width = std::max(upper.width, lower.width) + 8;
        // The middle of the gap takes the place that the bar has in a fraction, so the vector is
        // centred on the same axis. With an upper part 20 high and a gap of 2, the middle is at 21
        // and the lower part starts at 22.
        const double middle = upper.height + gap / 2;
        Block block{width, upper.height + gap + lower.height, middle + setting.axis()};
        const Point upperAt{(width - upper.width) / 2, 0};
        const Point lowerAt{(width - lower.width) / 2, middle + gap / 2};
        block.place(std::move(upper), upperAt);
        block.place(std::move(lower), lowerAt);
        return block;
    });
    return bracketed(column);
}

Node power(Node base, Node exponent)
{
    return Node::inLine(base.flat() + raised(exponent).flat(), {base, exponent}, [=](const Setting& setting) {
        Block block = base.layout(setting);
        // The rise follows the base's own height above the baseline, so the exponent stays at the
        // top corner of a tall base: a baseline at 40 and size 20 give a rise of 29.
        block.append(lifted(exponent, block.baseline - 0.55 * setting.font.size, setting));
        return block;
    });
}

Node raised(Node exponent)
{
    const std::string inside = exponent.flat();
    // A space or a slash calls for brackets in the flat text: "2" becomes "^2", but "2/3" becomes
    // "^(2/3)".
    const bool simple = inside.find_first_of(" /") == std::string::npos;
    return Node::inLine(simple ? "^" + inside : "^(" + inside + ")", {exponent},
                        [=](const Setting& setting) { return lifted(exponent, 0.4 * setting.font.size, setting); });
}

Node subscript(Node base, Node index)
{
    return Node::inLine(base.flat() + "_" + index.flat(), {base, index}, [=](const Setting& setting) {
        Block block = base.layout(setting);
        Block small = index.layout(scriptSetting(setting));
        // Moving the baseline up within the small block makes it sit lower once append lines the
        // baselines up, by 4 at size 20.
        small.baseline -= 0.2 * setting.font.size;
        block.append(std::move(small));
        return block;
    });
}

Node recurring(const std::string& decimal, int repeating)
{
    // The point counts as a character here: "0.16" with one repeating digit gives 3, and the flat
    // text "0.1[6]". The count must lie between 0 and the length of the string, as a larger one
    // wraps round and makes substr throw.
    const std::size_t first = decimal.size() - repeating;
    const std::string flat = decimal.substr(0, first) + "[" + decimal.substr(first) + "]";
    return Node::inLine(flat, {}, [=](const Setting& setting) {
        const double size = setting.font.size;
        Block block;
        for (std::size_t i = 0; i < decimal.size(); ++i) {
            Block digit = layoutRun(decimal.substr(i, 1), setting);
            if (i >= first)
                digit.addDisc({digit.width / 2, 0}, 0.09 * size, setting.ink);
            block.append(std::move(digit));
        }
        // Each dot is centred on the top edge of its digit, so 0.09 of the size sticks out above.
        // Starting from an empty block with a baseline 0.1 of the size deeper pushes the digits
        // down far enough to hold it.
        Block withHeadroom{0, 0, block.baseline + 0.1 * size};
        withHeadroom.append(std::move(block));
        return withHeadroom;
    });
}

Node struck(Node content)
{
    return content.restyled([content](const Setting& setting) {
        Block block = content.layout(setting);
        // Rises from bottom left to top right, 2 beyond the content at either side, and is red
        // whatever ink the setting has.
        block.addLine({{-2, block.height - 4}, {block.width + 2, 4}}, {Ink::Red, 1.6});
        return block;
    });
}

Node trigRatio(std::string_view ratio, Piece angle)
{
    const std::string& number = angle.source;
    // Just the start of the source is looked at: "31" and "-31" get the degree sign, "A" and "-x"
    // do not, nor does an angle that comes as a node. This has to be settled before angle is
    // moved, since number refers into it.
    const bool inDegrees =
        !angle.node && !number.empty() &&
        (std::isdigit(static_cast<unsigned char>(number[0])) ||
         (number[0] == '-' && number.size() > 1 && std::isdigit(static_cast<unsigned char>(number[1]))));
    return maths(inDegrees ? "{} {}°" : "{} {}", ratio, std::move(angle));
}

} // namespace mp
