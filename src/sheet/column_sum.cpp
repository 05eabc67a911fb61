/*
 * Sets rows of digits under one another, for column sums and for short division. Both become a
 * list of rows with a choice of rule, and are laid out the same way: measure the cells, agree on a
 * width for each column, then place the rows downwards. The rows are padded on the left, so that
 * their last digits share a column.
 */
#include "sheet/column_sum.h"

#include "sheet/arrange.h"

#include <algorithm>

namespace mp {
namespace {

enum class Rules { Straight, Bracket };

constexpr double columnGap = 3;
constexpr double rowGap = 5;
constexpr double signGap = 10;

// One row's blocks: its sign, then one for each column.
using Cells = std::vector<Block>;

Cells layoutCells(const SumRow& row, std::size_t columns, const Setting& setting)
{
    // Blank cells stand between the sign and the digits: for 4 columns, a row of 3 digits starts
    // with 1 + 4 - 3 = 2 cells, the sign and one blank. No row may have more digits than there are
    // columns, which layoutSum ensures.
    Cells cells(1 + columns - row.digits.size());
    cells.front() = row.sign.layout(setting);
    for (const Node& digit : row.digits)
        cells.push_back(digit.layout(setting));
    return cells;
}

Block layoutLine(Cells cells, const std::vector<double>& widths)
{
    Block line;
    double x = 0;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const double inset = alignedOffset(c == 0 ? Align::End : Align::Centre, cells[c].width, widths[c]);
        // The gap runs from the end of the last block to where this one starts, so a narrow cell
        // doesn't pull the next one to the left.
        const double gap = x + inset - line.width;
        line.append(std::move(cells[c]), gap);
        x += widths[c] + (c == 0 ? signGap : columnGap);
    }
    // Gives the rows one width, whatever their last cell measures, with a columnGap after the last
    // column.
    line.width = x;
    return line;
}

Block layoutSum(const std::vector<SumRow>& rows, Rules rules, const Setting& setting)
{
    std::size_t columns = 0;
    for (const SumRow& row : rows)
        columns = std::max(columns, row.digits.size());
    std::vector<Cells> cells;
    std::vector<double> widths(1 + columns);
    for (const SumRow& row : rows) {
        cells.push_back(layoutCells(row, columns, setting));
        for (std::size_t c = 0; c <= columns; ++c)
            widths[c] = std::max(widths[c], cells.back()[c].width);
    }

    // A column without a box is as wide as those that have one.
    for (const Cells& row : cells)
        if (!row.back().controls.empty())
            for (std::size_t c = 1; c <= columns; ++c)
                widths[c] = std::max(widths[c], row.back().width);

    Block block;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Block line = layoutLine(std::move(cells[r]), widths);
        double y = r == 0 ? 0 : block.height + rowGap;
        if (rows[r].ruledAbove) {
            // The rule starts a columnGap before the first column, to match the space after the
            // last one.
            const double left = widths.front() + signGap - columnGap;
            // Drawn from right to left, so that a bracket can carry on down from the left end in a
            // single stroke.
            std::vector<Point> rule{{line.width, y}, {left, y}};
            y += rowGap + 1;
            if (rules == Rules::Bracket)
                rule.push_back({left, y + line.height});
            block.addLine(std::move(rule), {setting.ink, 1.8});
        }
        block.place(std::move(line), {0, y});
    }
    return centredOnLine(std::move(block), setting);
}

Node writtenMethod(std::vector<SumRow> rows, Rules rules)
{
    std::vector<Node> children;
    for (const SumRow& row : rows) {
        children.push_back(row.sign);
        children.insert(children.end(), row.digits.begin(), row.digits.end());
    }
    return Node::group(std::move(children), [=](const Setting& setting) { return layoutSum(rows, rules, setting); });
}

} // namespace

Node columnSum(std::vector<SumRow> rows)
{
    return writtenMethod(std::move(rows), Rules::Straight);
}

Node shortDivision(Node divisor, std::vector<Node> dividend, std::vector<Node> quotient)
{
    // The divisor takes the place of the sign in the ruled row, and the quotient's row has an
    // empty one.
    return writtenMethod({{{}, std::move(quotient)}, {std::move(divisor), std::move(dividend), true}}, Rules::Bracket);
}

} // namespace mp
