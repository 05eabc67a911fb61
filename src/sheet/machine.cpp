/*
 * Builds three kinds of diagram out of other nodes: boxes joined by arrows, terms joined by
 * arches, and rows that narrow downwards. Each function returns a group whose layout function
 * holds its own copies of the nodes, since it runs after the function has returned. The layout
 * sets the pieces at a width so large that they do not wrap, measures them all to fix shared
 * sizes, and only then places them in one block, which centredOnLine finishes.
 */
#include "sheet/machine.h"

#include "sheet/arrange.h"
#include "sheet/figure.h"

#include <algorithm>
#include <ranges>

namespace mp {
namespace {

constexpr double arrowLength = 34;
constexpr Point boxPadding{14, 10};

// The heading must be of unit length, as it scales the head. With the tip at (100, 20) and heading
// (1, 0), the wings stand at x = 92, 4.5 above and below the line.
void addArrowhead(Block& block, Point tip, Point heading)
{
    const Point back = tip - heading * 8;
    const Point wing = perpendicular(heading) * 4.5;
    block.shapes.push_back({{back + wing, tip, back - wing}, markPen, true, Ink::Text, true});
}

// The top of what a laid-out term shows: the bar of a root stands above its digits.
double inkTop(const Block& block)
{
    // Starting from the height means that a block with no ink reports its bottom edge. The result
    // is negative when ink rises above the block's top.
    double top = block.height;
    for (const Run& run : block.runs)
        top = std::min(top, run.inkBounds().y);
    for (const Shape& shape : block.shapes)
        for (const Point point : shape.points)
            top = std::min(top, point.y);
    return top;
}

// A straight arrow along the middle of the row.
void addArrow(Block& block, double from, double to, double y)
{
    block.addLine({{from, y}, {to, y}}, markPen);
    addArrowhead(block, {to, y}, {to > from ? 1.0 : -1.0, 0});
}

std::vector<Node> allOf(const std::vector<std::vector<Node>>& rows)
{
    std::vector<Node> all;
    for (const auto& row : rows)
        all.insert(all.end(), row.begin(), row.end());
    return all;
}

} // namespace

Node functionMachine(Node in, std::vector<Node> operations, Node out, Running running)
{
    std::vector<Node> children{in};
    children.insert(children.end(), operations.begin(), operations.end());
    children.push_back(out);
    return Node::group(children, [=](const Setting& setting) {
        std::vector<Block> pieces;
        for (const Node& child : children)
            pieces.push_back(child.layout(setting.within(1e6)));
        // The boxes of the operations, as tall as the tallest of them.
        double boxHeight = 0;
        // Only the pieces between the first and the last are operations. With none, the box height
        // stays 0 and the terms alone set the height.
        for (std::size_t i = 1; i + 1 < pieces.size(); ++i)
            boxHeight = std::max(boxHeight, pieces[i].height + 2 * boxPadding.y);
        const double height = std::ranges::max(pieces, {}, &Block::height).height;
        // Everything is centred on this line. Operations 20 tall make boxes of 40; beside a number
        // 50 tall, the middle is at 25 and the block is 50 high.
        const double middle = std::max(boxHeight, height) / 2;

        // Reversing swaps the two ends but keeps them at the ends, so the test for an operation by
        // its position still holds.
        if (running == Running::Backwards)
            std::ranges::reverse(pieces);
        Block block;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0) {
                // The block's width serves as the running right edge. Each arrow takes 42 of it:
                // 34 for itself and 4 clear on either side.
                const double start = block.width + 4;
                block.width = start + arrowLength + 4;
                if (running == Running::Forwards)
                    addArrow(block, start, start + arrowLength, middle);
                else
                    addArrow(block, start + arrowLength, start, middle);
            }
            Block& piece = pieces[i];
            const bool isOperation = i > 0 && i + 1 < pieces.size();
            const double width = piece.width + (isOperation ? 2 * boxPadding.x : 0);
            if (isOperation)
                block.addRoundedRect({block.width, middle - boxHeight / 2, width, boxHeight}, 6, Ink::Tint,
                                     {Ink::Text, 1.5});
            // The position and width are worked out before the piece is moved into the block.
            const double left = block.width;
            const Point at{left + (width - piece.width) / 2, middle - piece.height / 2};
            block.place(std::move(piece), at);
            block.width = left + width;
        }
        block.height = 2 * middle;
        return centredOnLine(std::move(block), setting);
    });
}

Node termRow(std::vector<Node> terms, std::vector<Node> steps)
{
    std::vector<Node> children = terms;
    children.insert(children.end(), steps.begin(), steps.end());
    return Node::group(children, [=](const Setting& setting) {
        std::vector<Block> termBlocks, stepBlocks;
        for (const Node& term : terms)
            termBlocks.push_back(term.layout(setting.within(1e6)));
        for (const Node& step : steps)
            stepBlocks.push_back(step.layout(setting.sized(15).inked(Ink::Accent).within(1e6)));
        double widest = 0;
        for (const Block& each : termBlocks)
            widest = std::max(widest, each.width);
        // A step may be 20 wider than a term before it spreads the row, as it stands above the
        // gap. Terms 30 wide with a step 50 wide give a pitch of 64.
        for (const Block& each : stepBlocks)
            widest = std::max(widest, each.width - 20);
        const double pitch = std::max(58.0, widest + 34);
        double termHeight = 0;
        for (const Block& each : termBlocks)
            termHeight = std::max(termHeight, each.height);
        double stepHeight = 0;
        for (const Block& each : stepBlocks)
            stepHeight = std::max(stepHeight, each.height);
        const double arch = 16;
        // The arrows end a few pixels over the highest ink of any term, such as the bar of a root.
        constexpr double clearOfInk = 8;
        double highestInk = termHeight;
        for (const Block& each : termBlocks)
            highestInk = std::min(highestInk, (termHeight - each.height) / 2 + inkTop(each));
        // With steps 18 tall the arrows end at 38. If the highest ink is 2 below the top of the
        // row, the terms start 6 lower, at 44, so that the ink at 46 is 8 clear of the arrows. Ink
        // lower than 5 leaves the least gap, 3.
        const double ends = stepHeight + arch + 4;                        // the height of the arrows' ends
        const double top = ends + std::max(3.0, clearOfInk - highestInk); // where the terms start

        Block block{pitch * static_cast<double>(terms.size()), 0};
        for (std::size_t i = 0; i < termBlocks.size(); ++i) {
            Block& term = termBlocks[i];
            const Point at{(i + 0.5) * pitch - term.width / 2, top + (termHeight - term.height) / 2};
            block.height = top + termHeight;
            block.place(std::move(term), at);
        }
        // Steps beyond the number of gaps are not drawn, and a gap without a step gets no arrow.
        for (std::size_t i = 0; i < stepBlocks.size() && i + 1 < terms.size(); ++i) {
            const Point from{(i + 0.5) * pitch + 8, ends};
            const Point to{(i + 1.5) * pitch - 8, ends};
            std::vector<Point> curve;
            // Half an ellipse from left to right in 13 points. The sine is negated because y grows
            // downwards, so the arch peaks 16 above its ends.
            for (int angle = 180; angle >= 0; angle -= 15)
                curve.push_back(midpoint(from, to) +
                                Point{cosDegrees(angle) * (to.x - from.x) / 2, -sinDegrees(angle) * arch});
            block.addLine(curve, {Ink::Accent, 1.4});
            // The head follows the last short piece of the curve, so it points down into the next
            // term.
            addArrowhead(block, to, unit(to - curve[curve.size() - 2]));
            Block& step = stepBlocks[i];
            const Point at{midpoint(from, to).x - step.width / 2, ends - arch - 1 - step.height};
            block.place(std::move(step), at);
        }
        return centredOnLine(std::move(block), setting);
    });
}

Node differenceRows(std::vector<std::vector<Node>> rows)
{
    return Node::group(allOf(rows), [=](const Setting& setting) {
        std::vector<std::vector<Block>> blocks;
        double widest = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Setting own = r == 0 ? setting : setting.sized(setting.font.size - 1).inked(Ink::Accent);
            auto& row = blocks.emplace_back();
            for (const Node& entry : rows[r])
                widest = std::max(widest, row.emplace_back(entry.layout(own.within(1e6))).width);
        }
        const double pitch = std::max(54.0, widest + 30);
        constexpr double rowGap = 26;
        Block block{pitch * static_cast<double>(rows.empty() ? 0 : rows.front().size()), 0};
        double y = 0;
        for (std::size_t r = 0; r < blocks.size(); ++r) {
            const double offset = 0.5 * static_cast<double>(r);
            double rowHeight = 0;
            for (const Block& entry : blocks[r])
                rowHeight = std::max(rowHeight, entry.height);
            for (std::size_t i = 0; i < blocks[r].size(); ++i) {
                // Each row shifts half a pitch to the right. At a pitch of 60 the terms are
                // centred on 30, 90 and 150, and the first differences on 60 and 120.
                const double centre = (i + 0.5 + offset) * pitch;
                // The lines run from the two entries above, stopping short of the ink. For a
                // centre of 60 and an entry above at 30, one goes from x = 37.5, 4 below the upper
                // row, to x = 54, 3 above this one.
                if (r > 0)
                    for (const double above : {centre - pitch / 2, centre + pitch / 2})
                        block.addLine({{above + (centre - above) * 0.25, y - rowGap + 4},
                                       {centre + (above - centre) * 0.2, y - 3}},
                                      {Ink::Muted, 1.2});
                Block& entry = blocks[r][i];
                const Point at{centre - entry.width / 2, y};
                block.place(std::move(entry), at);
            }
            y += rowHeight + rowGap;
        }
        // The loop leaves y one gap past the last row. With no rows that would be -26, and the
        // maximum keeps the height at 0.
        block.height = std::max(block.height, y - rowGap);
        return centredOnLine(std::move(block), setting);
    });
}

} // namespace mp
