/*
 * Builds nodes that arrange other nodes, and the table among them. Each builder captures copies of
 * its content and measures nothing itself: its lambda lays the content out once a `Setting` gives
 * the width, then places the resulting blocks in one larger block. `alignedOffset` and
 * `centredOnLine` do the shared arithmetic. Blocks are moved into place, so sizes that are still
 * needed are read beforehand.
 */
#include "sheet/arrange.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace mp {
namespace {

// Works in two passes, since no cell can be placed before the widest cell of its column and the
// tallest parts of its row are known.
Block layoutTable(const std::vector<std::vector<Node>>& rows, const TableStyle& style, const Setting& setting)
{
    const auto isHeader = [&](std::size_t r, std::size_t c) {
        // The counts are signed and the indices are not; `cmp_less` compares them by value, so a
        // negative count simply gives no headers.
        return std::cmp_less(r, style.headerRows) || std::cmp_less(c, style.headerColumns);
    };
    std::vector<std::vector<Block>> cells(rows.size());
    std::vector<double> widths;
    std::vector<double> above(rows.size()); // each row's height above and below its baseline
    std::vector<double> below(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Rows may differ in length: a longer one adds columns, which start at the minimum width,
        // and a shorter one leaves its last columns without cells or rules.
        widths.resize(std::max(widths.size(), rows[r].size()), style.minColumnWidth);
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const Block& cell =
                cells[r].emplace_back(rows[r][c].layout(isHeader(r, c) ? setting.emboldened() : setting));
            widths[c] = std::max(widths[c], cell.width + 2 * style.padding.x);
            // Kept apart from the depth below so that cells share a baseline: baselines of 12 and
            // 20 with padding 5 make 25 above, and the first cell starts 13 down.
            above[r] = std::max(above[r], cell.baseline + style.padding.y);
            below[r] = std::max(below[r], cell.depth() + style.padding.y);
        }
    }

    Block block{std::accumulate(widths.begin(), widths.end(), 0.0)};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Rect area{0, block.height, 0, above[r] + below[r]};
        for (std::size_t c = 0; c < cells[r].size(); area.x += widths[c++]) {
            area.width = widths[c];
            if (style.ruled)
                block.addRoundedRect(area, 0, isHeader(r, c) ? Ink::Tint : Ink::None, {Ink::Outline, 1});
            Block& cell = cells[r][c];
            const double inset = alignedOffset(style.align, cell.width, area.width - 2 * style.padding.x);
            const Point at{area.x + style.padding.x + inset, area.y + above[r] - cell.baseline};
            block.place(std::move(cell), at);
        }
        block.height = area.bottom();
    }
    return centredOnLine(std::move(block), setting);
}

} // namespace

double alignedOffset(Align align, double size, double space)
{
    // Something 30 wide in a space of 100 stands 0, 35 or 70 in; anything wider than its space
    // stands at 0, never at a negative offset.
    return align == Align::Start ? 0 : std::max(0.0, space - size) / (align == Align::Centre ? 2 : 1);
}

Block centredOnLine(Block block, const Setting& setting)
{
    // The baseline goes below the middle by the setting's axis, so that the middle of the block
    // lies on the axis of the text.
    block.baseline = block.height / 2 + setting.axis();
    return block;
}

Node row(std::vector<Node> items, double gap)
{
    // An empty item would otherwise still be given a gap of its own.
    std::erase_if(items, [](const Node& item) { return !item; });
    return Node::group(items, [=](const Setting& setting) {
        Block all;
        Block line;
        const auto endLine = [&] {
            // The exchange leaves `line` empty for the next row. The gap between rows is at most
            // 10, so the default 24 becomes 10 while a gap of 4 stays 4.
            all.place(std::exchange(line, {}), {0, all.height > 0 ? all.height + std::min(gap, 10.0) : 0});
        };
        for (const Node& item : items) {
            Block block = centredOnLine(item.layout(setting), setting);
            // The first item of a line is never sent on, however wide it is, so no empty line
            // arises.
            if (line.width > 0 && line.width + gap + block.width > setting.width)
                endLine();
            line.append(std::move(block), line.width > 0 ? gap : 0);
        }
        endLine();
        return centredOnLine(std::move(all), setting);
    });
}

Node sideBySide(Node first, Node second, double gap)
{
    return Node::group({first, second}, [=](const Setting& setting) {
        Block block = first.layout(setting);
        // Worked out from the first block alone: in a width of 300, a first block of 100 and a gap
        // of 24 leave 176 for the second.
        const double x = block.width + gap;
        Block right = second.layout(setting.within(setting.width - x));
        block.place(std::move(right), {x, 0});
        return centredOnLine(std::move(block), setting);
    });
}

Node column(std::vector<Node> items, double gap, Align align)
{
    std::erase_if(items, [](const Node& item) { return !item; });
    return Node::group(items, [=](const Setting& setting) {
        std::vector<Block> blocks;
        Block all;
        // The widest block must be known before any is aligned, hence the separate loop for
        // placing them.
        for (const Node& item : items)
            all.width = std::max(all.width, blocks.emplace_back(item.layout(setting)).width);
        double y = 0;
        for (Block& block : blocks) {
            const Point at{alignedOffset(align, block.width, all.width), y};
            // Read the height before the block is moved away on the next line.
            y += block.height + gap;
            all.place(std::move(block), at);
        }
        return centredOnLine(std::move(all), setting);
    });
}

Node centred(Node content)
{
    return content.restyled([content](const Setting& setting) {
        Block inner = content.layout(setting);
        // Takes the full width on offer but keeps the content's baseline, so that it still lines
        // up with text beside it.
        Block block{setting.width, 0, inner.baseline};
        const double x = alignedOffset(Align::Centre, inner.width, setting.width);
        block.place(std::move(inner), {x, 0});
        return block;
    });
}

Node atLeast(Point size, Node content, Align align)
{
    return content.restyled([=](const Setting& setting) {
        Block inner = content.layout(setting);
        const Point at{alignedOffset(align, inner.width, size.x), alignedOffset(Align::Centre, inner.height, size.y)};
        // The baseline moves down with the content: 20 high in a space of 50, it stands 15 lower.
        Block block{size.x, size.y, inner.baseline + at.y};
        block.place(std::move(inner), at);
        return block;
    });
}

Node levelWith(Node content, std::vector<Node> others)
{
    return content.restyled([=](const Setting& setting) {
        Block inner = content.layout(setting);
        // Starts from the content's own height, so the offset below cannot be negative when the
        // others are all shorter.
        Block room{0, inner.height};
        // The others are laid out for their heights alone, and their blocks are then dropped.
        for (const Node& other : others)
            room.height = std::max(room.height, other.layout(setting).height);
        const Point at{0, (room.height - inner.height) / 2};
        room.place(std::move(inner), at);
        return room;
    });
}

Node highlighted(Node content, Ink fill)
{
    return content.restyled([=](const Setting& setting) {
        constexpr Point padding{8, 4};
        // The content is offered 16 less, so that with its padding the patch still fits the width.
        Block inner = content.layout(setting.within(setting.width - 2 * padding.x));
        Block block{inner.width + 2 * padding.x, inner.height + 2 * padding.y, inner.baseline + padding.y};
        block.addRoundedRect({0, 0, block.width, block.height}, 7, fill);
        block.place(std::move(inner), padding);
        return block;
    });
}

Node table(std::vector<std::vector<Node>> rows, TableStyle style)
{
    // The group takes a flat list of its children, while the lambda keeps the rows, which the
    // layout needs to tell columns apart.
    std::vector<Node> cells;
    for (const auto& cellsOfRow : rows)
        cells.insert(cells.end(), cellsOfRow.begin(), cellsOfRow.end());
    return Node::group(std::move(cells), [=](const Setting& setting) { return layoutTable(rows, style, setting); });
}

} // namespace mp
