#pragma once

#include "sheet/figure.h"

namespace mp {

// A shape that has a name. Its corners lie anticlockwise round its centre, from the right end of its base.
struct PlaneShape {
    const char* name;
    std::vector<Point> corners;
    std::vector<int> dashes; // on each side, from the one that leaves the first corner
    std::vector<int> arrows;

    // With the marks of its equal and its parallel sides.
    Figure figure(double maxWidth, double maxHeight) const;
};

// 1 rhombus, 2 parallelogram, 3 trapezium, 4 pentagon.
const PlaneShape& shapeToName(int number);

struct SymmetricShape {
    PlaneShape shape;
    const char* inSentence;
    int mirrorLines;
    int order; // of rotational symmetry
};

// 1 square, 2 isosceles trapezium, 3 parallelogram, 4 regular pentagon.
const SymmetricShape& symmetricShape(int number);

} // namespace mp
