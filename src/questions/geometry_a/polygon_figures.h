#pragma once

#include "sheet/figure.h"

#include <span>

namespace mp {

constexpr int interiorAngleSum(int sides)
{
    return (sides - 2) * 180;
}

constexpr double regularInteriorAngle(int sides)
{
    return 1.0 * interiorAngleSum(sides) / sides;
}

// Each lists its corners anticlockwise round the origin, and stands on a level side that ends at the first of them.
std::vector<Point> cornersWithAngles(const std::vector<double>& interiorAngles);
std::vector<Point> regularCorners(int sides);

// Dashed lines from one corner, which cut the polygon into triangles.
void cutIntoTriangles(Figure& figure, const std::vector<Point>& corners);

// A polygon with every angle given but one, which is called x.
struct PolygonWithMissingAngle {
    std::span<const int> given;
    int firstField = 1; // the labels are named value1, value2 and so on from this number

    int sides() const { return static_cast<int>(given.size()) + 1; }
    int missing() const;
    Node figure() const;
};

// The corner of a polygon with one side drawn on, so that the exterior angle shows beside the interior one.
Figure exteriorAngleFigure(double interior, Node interiorLabel, Node exteriorLabel);
// A whole regular polygon, with one side drawn on past a corner to show the exterior angle beside the interior one.
Figure regularExteriorAngleFigure(int sides, Node interiorLabel, Node exteriorLabel);

} // namespace mp
