#pragma once

#include "sheet/figure.h"

namespace mp {

// Solids as a textbook draws them: the front true to shape, depth running up to the right, hidden edges dashed.
// Each is drawn into a Figure, so it takes that figure's labels and marks.

// x runs to the right, y upwards and z away from the reader.
struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// Where a point of space lies in the figure.
Point projected(Point3 point);

// A solid with flat faces.
struct Polyhedron {
    std::vector<Point3> corners;
    std::vector<std::vector<int>> faces; // the corners of each, anticlockwise as seen from outside

    // Where that corner lies in the figure.
    Point at(int corner) const { return projected(corners.at(corner)); }
    // Each edge once, as the corners at its ends.
    std::vector<std::pair<int, int>> edges() const;
};

// The front is listed anticlockwise and need not be convex. Its corners come first, then the same ones at the back.
Polyhedron prism(const std::vector<Point>& front, double depth);
// Corners 0 to 3 are the front: bottom left, bottom right, top right, top left. Corners 4 to 7 lie behind them.
Polyhedron cuboid(double width, double height, double depth);
// Corners 0 to 3 are the base: front left, front right, back right, back left. Corner 4 is the apex.
Polyhedron pyramid(double width, double height, double depth);

// With noPen for the hidden edges, the solid looks opaque.
void drawSolid(Figure& figure, const Polyhedron& solid, Pen pen = outlinePen, Pen hidden = hiddenPen);

// Each stands upright, with the centre of its base (or of the sphere) at that point.
// A level radius and a height keep their true lengths, so (radius, height) is on the rim of the cylinder's top.
void drawCylinder(Figure& figure, double radius, double height, Point at = {});
void drawCone(Figure& figure, double radius, double height, Point at = {});
void drawSphere(Figure& figure, double radius, Point at = {});
// A cone cut level at that height, with the tip that was cut off dashed.
void drawFrustum(Figure& figure, double radius, double height, double cut, Point at = {});

// Part of a level circle as it is seen from a little above. From 0 to 180 is its far half.
std::vector<Point> levelArc(Point centre, double radius, double from, double to);
// The point of that level circle at that angle.
Point levelPoint(Point centre, double radius, double degrees);

} // namespace mp
