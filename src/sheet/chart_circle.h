#pragma once

#include "sheet/coordinate_grid.h"

namespace mp {

// A circle drawn on a chart in the values of its axes, so that its radius reads off both scales alike.
Chart& circleOn(Chart& chart, Point centre, double radius, Pen pen = plotPen);

} // namespace mp
