#pragma once

#include "sheet/figure.h"

namespace mp {

// What the figures of lengths and areas have in common.

// How long to draw a length where true proportions could leave a sliver. Longer is still drawn longer.
inline double softened(double length)
{
    return std::sqrt(length);
}

// A polygon with its corners listed anticlockwise. Side n runs from corner n to the next.
struct MeasuredPolygon {
    std::vector<Point> corners;
    std::vector<Node> labels = {}; // of the sides
    std::vector<int> dashes = {};  // equal sides have the same number of them
    std::vector<int> arrows = {};  // and so have parallel sides
    Node height = {};              // measured on the right of the shape

    // Every right angle gets its square.
    Figure figure(double maxWidth, double maxHeight) const;
    // As large as it can be on a sheet of four, in a space of one height so that the boxes line up.
    Node oneOfFour() const;
};

// Each has its base as side 0. `lean` is how far the top starts to the right of the base's start.
std::vector<Point> isoscelesCorners(double base, double height);
std::vector<Point> trapeziumCorners(double base, double top, double height, double lean);
std::vector<Point> rectangleCorners(double base, double height);

} // namespace mp
