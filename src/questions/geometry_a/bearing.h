#pragma once

#include "sheet/figure.h"

namespace mp {

// With three figures: 045.
std::string bearingText(int bearing);
// The unit step along a bearing.
Point alongBearing(double bearing);
void drawNorthLine(Figure& figure, Point from, double length);

// A reminder of how a bearing is measured.
Node bearingReminder();

} // namespace mp
