#pragma once

#include "sheet/figure.h"

namespace mp {

// A sketch, not to scale, of a parabola that opens upwards and crosses the x-axis twice: each crossing labelled
// below the axis, the smaller on the left, and the dip below the axis shaded with its label inside.
Node parabolaSketch(Node leftCrossing, Node rightCrossing, Node below);

} // namespace mp
