#pragma once

#include "sheet/figure.h"

namespace mp {

enum class StickShape { Triangles, Squares };

// Matchsticks laid as a row of shapes that share their sides: triangles turned up and down in turn, or squares.
// A row of no shapes is the one stick that starts it. Each stick is one unit long, with its head at one end.
Figure matchstickRow(StickShape shape, int shapes, double pixelsPerStick = 60);
// How many sticks that row takes: 2n + 1 for triangles, 3n + 1 for squares.
int sticksIn(StickShape shape, int shapes);

} // namespace mp
