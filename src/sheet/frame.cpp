/*
 * Turns content into sheets of stacked bands. fitSheet has the caller's function lay out the bands
 * at full size, and again compactly if they come out cramped or too wide. stackBands then shares
 * the spare height out as padding, the same above and below each band. The badge functions build
 * rows that go into such bands.
 */
#include "sheet/frame.h"

#include "sheet/text.h"

#include <algorithm>

namespace mp {
namespace {

constexpr double leastPadding = 3;
constexpr double easyPadding = 7;

// Can be negative, when the bands are taller than the height. Three bands of 450 in all, in a
// height of 552, get 102 / 6 = 17.
double paddingFor(const std::vector<Band>& bands, double height)
{
    for (const Band& band : bands)
        height -= band.content.height;
    return height / (2.0 * std::max<std::size_t>(1, bands.size()));
}

} // namespace

int proseSize(const Setting& setting)
{
    return setting.compact ? 16 : 17;
}

int mathsSize(const Setting& setting)
{
    return setting.compact ? 18 : 20;
}

Block withBadge(const std::string& label, Block content, const Setting& setting, bool atTop)
{
    constexpr double radius = 14;
    Block badge{2 * radius, 2 * radius};
    badge.addDisc({radius, radius}, radius, Ink::Tint);
    Block letter = layoutRun(label, setting.sized(14).emboldened().inked(Ink::Accent));
    const Point at{radius - letter.width / 2, radius - letter.height / 2 - 0.5};
    badge.place(std::move(letter), at);
    if (!atTop)
        return beside(std::move(badge), std::move(content), badgeColumn);
    badge.place(std::move(content), {badgeColumn, 3});
    return badge;
}

Block beside(Block left, Block right, double x)
{
    Block both{0, std::max(left.height, right.height)};
    const Point leftAt{0, (both.height - left.height) / 2};
    const Point rightAt{x, (both.height - right.height) / 2};
    both.place(std::move(left), leftAt);
    both.place(std::move(right), rightAt);
    return both;
}

Block stackBands(std::vector<Band> bands, double height, double maxPadding)
{
    const double padding = std::clamp(paddingFor(bands, height), leastPadding, maxPadding);
    Block sheet;
    double y = 0;
    for (Band& band : bands) {
        // The first band starts at y = 0 and so never gets a rule.
        if (y > 0 && band.ruledAbove)
            sheet.addLine({{0, y}, {band.content.width, y}}, {Ink::Rule, 1});
        // The place and the new y are worked out before the content is moved from.
        const Point at{0, y + padding};
        y += band.content.height + 2 * padding;
        sheet.place(std::move(band.content), at);
    }
    return sheet;
}

Block fitSheet(const Metrics& metrics, double height, double maxPadding,
               const std::function<std::vector<Band>(const Setting&)>& layoutBands)
{
    ++sheetsBegun();
    Setting setting{metrics, sheetWidth};
    std::vector<Band> bands = layoutBands(setting);
    const auto tooWide = [](const Band& band) { return band.content.width > sheetWidth + 0.5; };
    // The compact layout is not tested again, so it may still overflow. The function given must
    // bear being called twice.
    if (paddingFor(bands, height) < easyPadding || std::ranges::any_of(bands, tooWide)) {
        setting.compact = true;
        bands = layoutBands(setting);
    }
    return stackBands(std::move(bands), height, maxPadding);
}

} // namespace mp
