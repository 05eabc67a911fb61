#pragma once

#include "sheet/block.h"

#include <string>
#include <vector>

namespace mp {

// The rules by which a label reads as naming what it stands by. The placing of labels keeps to them, and the sweep
// holds every figure to them.

// A point where lines of a figure meet at an angle, with the ways its arms leave it (in degrees, y downwards).
struct Corner {
    Point at;
    std::vector<double> arms;
};

// The corners of the lines that no text may cross: where a line turns, where lines end together, and where a line
// runs through such a point. A smooth curve, an arc or a small mark such as an arrowhead has none.
std::vector<Corner> cornersOf(const std::vector<Shape>& shapes);

// What makes an angle's label read as another's, in words, or nothing: it stands nearer another corner than its own
// arc, or inside the angle at another corner and nearer that corner than its own.
std::string misplaced(const Block::AngleLabel& label, const std::vector<Corner>& corners);

// How far the label's box stands from its own arc.
double fromArc(const Block::AngleLabel& label);

// The line that the arrow from a label to its point crosses, in words, or nothing. The shapes that the arrow itself
// draws are passed over.
std::string crossedBy(const Block::PointedLabel& label, const std::vector<Shape>& shapes);

// Whether the stroke from one point to the other crosses the line of the shape.
bool strokeCrosses(Point from, Point to, const Shape& shape);
// Whether an arrow from a label over that stroke crosses a line of the figure. It may cross an axis, as it crosses
// the squared paper: they are what everything is read against, and a label is often shut off by them.
bool crossesArrow(const Shape& shape, Point from, Point to);

} // namespace mp
