#pragma once

#include "sheet/node.h"

namespace mp {

// What questions and pages have in common, so that they look like one book.

// The room inside the panels, in canvas pixels.
inline constexpr double sheetWidth = 720;
inline constexpr double questionHeight = 552;
inline constexpr double pageHeight = 632;
// From the left edge to the content beside a part's letter or a step's number.
inline constexpr double badgeColumn = 42;

int proseSize(const Setting& setting);
int mathsSize(const Setting& setting);

// The content with a lettered or numbered disc on its left.
Block withBadge(const std::string& label, Block content, const Setting& setting, bool atTop = false);

// Two blocks centred on one another, the second starting at x.
Block beside(Block left, Block right, double x);

struct Band {
    Block content;
    bool ruledAbove = true;
};

// Stacks the bands, sharing out the spare height as padding, up to a limit.
// The result is taller than the height given only when they cannot fit.
Block stackBands(std::vector<Band> bands, double height, double maxPadding);

// Lays a sheet out at full size, or compactly where that would be cramped.
Block fitSheet(const Metrics& metrics, double height, double maxPadding,
               const std::function<std::vector<Band>(const Setting&)>& layoutBands);

} // namespace mp
