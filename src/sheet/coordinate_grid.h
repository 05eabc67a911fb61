#pragma once

#include "sheet/figure.h"

namespace mp {

// One direction of a coordinate grid. Numbers and lines stand at the multiples of their steps.
struct GridAxis {
    double low = 0;
    double high = 0;
    double numberStep = 1;
    double lineStep = 1; // 0 for no lines
    double fineStep = 0; // fainter lines between them; 0 for none
    Node name;           // at the arrowhead: "x" or "y" unless given
};

// Squared paper with numbered axes. The axes cross at the origin, or run along the edge that is nearest to it.
// The two directions may have different scales, so every point that is drawn on it goes through at().
class CoordinateGrid
{
public:
    // The size of the ruled area, in pixels.
    CoordinateGrid(GridAxis x, GridAxis y, double width, double height);
    // With the same scale both ways.
    CoordinateGrid(const GridAxis& x, const GridAxis& y, double pixelsPerUnit);

    // The empty grid, to draw on. A number that something is drawn over moves across its axis, or is left out.
    Figure figure() const;

    // Where those coordinates lie in the figure.
    Point at(Point coordinates) const;
    std::vector<Point> at(std::vector<Point> coordinates) const;

private:
    GridAxis x;
    GridAxis y;
    Point size;
};

// Plain squared paper from the origin to (columns, rows), to draw on in units of one square.
Figure squaredPaper(int columns, int rows, double pixelsPerSquare);

} // namespace mp
