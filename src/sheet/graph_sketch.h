#pragma once

#include "sheet/coordinate_grid.h"

namespace mp {

// A sketch of a graph to recognise: axes with no grid and no scale beyond the marks given, and the curve.
// Across and up are the values that the axes span; size is the ruled area in pixels.
Node graphSketch(const std::function<double(double)>& curve, GridAxis across, GridAxis up, Point size);

} // namespace mp
