#pragma once

#include "sheet/coordinate_grid.h"

#include <vector>

namespace mp {

// A straight line ax + by = c.
struct Boundary {
    double a;
    double b;
    double c;
};

// A region shaded on squared paper from -4 to 7 across and -4 to 5 up, each of its edges drawn as a whole line so
// that its equation can be read off the grid.
Node shadedRegion(const std::vector<Point>& corners, const std::vector<Boundary>& edges, std::string name);

} // namespace mp
