/*
 * Collects the content of a worked solution in order and lays it out as a stack of bands. Calls to
 * show, step and answer fill the page in a chain, and layout later turns each stored line into one
 * band, with the answer last. A line with a why becomes a numbered step; one without is laid out
 * as plain content.
 */
#include "worked/page.h"

#include "sheet/frame.h"

namespace mp {
namespace {

// Where the working starts, so that the lines of a page stand under one another.
constexpr double workingX = 340;

// The working stands beside the words when it fits at the shared x, and otherwise goes 6 below
// them.
Block layoutStep(const Page::Line& line, int number, const Setting& setting)
{
    const Setting inner = setting.within(setting.width - badgeColumn);
    const Setting prose = inner.sized(16).inked(line.working ? Ink::Muted : Ink::Text);
    // The badge column is taken off because x is measured inside the block that withBadge
    // receives.
    const double x = workingX - badgeColumn;
    Block working = line.working.layout(inner.sized(mathsSize(setting)));

    Block block;
    if (line.working && x + working.width <= inner.width) {
        block = beside(line.why.layout(prose.within(x - 20)), std::move(working), x);
    } else {
        block = line.why.layout(prose);
        if (line.working)
            block.place(std::move(working), {0, block.height + 6});
    }
    return withBadge(std::to_string(number), std::move(block), setting);
}

Block layoutAnswer(const Page& page, const Setting& setting)
{
    constexpr double inset = 20;
    const Setting bold = setting.emboldened();
    Block label = layoutRun(page.resultLabel, bold.sized(16).inked(Ink::Green));
    const double earliestX = inset + label.width + inset;
    Block result = page.result.layout(bold.sized(mathsSize(setting)).within(setting.width - earliestX - inset));
    // A wide result moves left of the shared x but stops short of the label: with width 600 and a
    // result 300 wide, 600 - 20 - 300 = 280 is used instead of 340, unless earliestX is larger.
    const double x = std::max(earliestX, std::min(workingX, setting.width - inset - result.width));
    Block content = beside(std::move(label), std::move(result), x - inset);

    const double padding = setting.compact ? 9 : 16;
    Block block{setting.width, content.height + 2 * padding};
    block.addRoundedRect({0, 0, block.width, block.height}, 10, Ink::GreenTint);
    block.place(std::move(content), {inset, padding});
    return block;
}

} // namespace

Page& Page::show(Node content)
{
    lines.push_back({{}, std::move(content)});
    return *this;
}

Page& Page::step(Piece why, Node working)
{
    // Plain words go in as an argument and not as the format.
    lines.push_back({why.node ? why.node : text("{}", why.source), std::move(working)});
    return *this;
}

Page& Page::answer(Node newResult, std::string label)
{
    result = std::move(newResult);
    resultLabel = std::move(label);
    return *this;
}

std::vector<NamedText> Page::texts() const
{
    std::vector<NamedText> found{{"heading", heading}};
    for (const Line& line : lines) {
        line.why.collectTexts(found);
        line.working.collectTexts(found);
    }
    if (result)
        found.push_back({{}, resultLabel});
    result.collectTexts(found);
    return found;
}

Block Page::layout(const Metrics& metrics) const
{
    return fitSheet(metrics, pageHeight, 18, [this](const Setting& setting) {
        std::vector<Band> bands;
        // Counting inside the callback makes each layout attempt start again at step 1.
        int number = 0;
        for (const Line& line : lines) {
            Block block = line.why ? layoutStep(line, ++number, setting) : line.working.layout(setting);
            block.width = std::max(block.width, setting.width);
            bands.push_back({std::move(block)});
        }
        if (result)
            bands.push_back({layoutAnswer(*this, setting), false});
        return bands;
    });
}

} // namespace mp
