#pragma once

#include "sheet/coordinate_grid.h"

#include <array>

namespace mp {

// A right-angled triangle on a grid, its right angle first, with its letter inside it or, when it is small, beside
// its longest side. Grids of shapes to enlarge, reflect, rotate or translate are drawn with it.
void drawLetteredTriangle(Figure& drawing, const CoordinateGrid& paper, char letter,
                          const std::array<Point, 3>& corners);

} // namespace mp
