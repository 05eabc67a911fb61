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

// The points that a figure marks with a dot, such as the centre of a circle. A text beside one reads as its name.
std::vector<Point> markedPointsOf(const std::vector<Shape>& shapes);

// What makes an angle's label read as another's, in words, or nothing: it stands nearer another corner or a marked
// point than its own arc, or inside the angle at another corner and nearer that corner than its own.
std::string misplaced(const Block::AngleLabel& label, const std::vector<Corner>& corners,
                      const std::vector<Point>& marked = {});

// How far the label's box stands from its own arc.
double fromArc(const Block::AngleLabel& label);

// The line that the arrow from a label to its point crosses, in words, or nothing. The shapes that the arrow itself
// draws are passed over.
std::string crossedBy(const Block::PointedLabel& label, const std::vector<Shape>& shapes);

// The least gap between two separate texts anywhere, so that they never read as one: -1 beside 0 reads -10.
inline constexpr double leastTextGap = 2;

// The least gap between a text of a figure and the ink round it, of a line, a mark or another text: a label's, an
// axis number's and an axis's title alike. Nearer, a line reads as running into the text, and a text as one with it.
// Only an axis number's own axis and tick, which pass through the point that it names, may come nearer.
inline constexpr double textClearance = 3;

// What a text's letters cover: as `Run::inkBounds`, and below the line as far as the tails reach of letters such as
// g, p and y, of an italic f and of brackets.
Rect inkOf(const Run& run);
// The ink of the texts of a block, all in one.
Rect inkOf(const Block& block);

// How far the area stands from the stroke from one point to the other; 0 where the stroke crosses it.
double gapToStroke(const Rect& area, Point from, Point to);

// Whether the shape is an axis or tick that passes through the point: one that an axis number there may stand by.
bool isAxisThrough(const Shape& shape, Point tick);
// Whether the stroke from one point to the other lies along the line of the shape, as the edge of a region or of a
// plotted shape drawn on an axis does: its ink is the axis's own, so a text that may stand by the axis may stand by it.
bool liesAlong(Point from, Point to, const Shape& shape);

// The numbers of each chart among those given: the rows of numbers along one axis each, and with them the rows
// that meet them, as the two axes of one chart meet.
std::vector<std::vector<Block::AxisNumber>> chartsOf(const std::vector<Block::AxisNumber>& numbers);

// The gap that a chart's labels keep from every other text: the least between two neighbouring numbers along one of
// its axes, of those at the axis's own steps. A label nearer another text than that reads as one with it, as "-4"
// beside the axis's "8" reads "-4 8". Never less than the least gap between any texts, nor more than the height of
// an axis number's figures, which parts two texts however far apart a scale sets its numbers.
double textSpacing(const std::vector<Block::AxisNumber>& chart);
inline constexpr double widestTextSpacing = 11.2;

// Whether an axis number stands in its axis's row of numbers: on its side of the axis, however far out or aside. The 0
// in the corner where two axes cross always does.
bool standsAtHome(const Block::AxisNumber& number);

// Whether its tick, carried on across the axis, runs into the number's box or just past its end, as past a line
// through the tick that the number keeps clear of, so that it reads as that tick's beyond doubt: a number kept clear
// of a line is never slid halfway to the next tick for it. The 0 where the axes cross faces the crossing where it
// stands on the diagonal of a corner between the axes, as far across from the crossing as down within a text's
// clearance: slid along one axis, it would read as a number of that axis between its ticks.
bool facesItsTick(const Block::AxisNumber& number);

// The gap between two texts' boxes, the larger of the gaps across and down; below 0 where they overlap.
double gapBetween(const Rect& one, const Rect& other);

// The squared paper among the shapes: each sheet, the lines that touch one another, by its bounds, and the lines
// along their edges, its border. A label on the border reads as part of the chart's frame, and touches what is
// plotted at its edge.
struct SquaredPaper {
    std::vector<Rect> sheets;
    std::vector<std::pair<Point, Point>> borders;
};
SquaredPaper squaredPaperOf(const std::vector<Shape>& shapes);
// The border that the area comes within the pen of, in words, or nothing.
std::string borderUnder(const Rect& area, const std::vector<std::pair<Point, Point>>& borders);

// Whether the stroke from one point to the other crosses the line of the shape.
bool strokeCrosses(Point from, Point to, const Shape& shape);
// Whether an arrow from a label over that stroke crosses a line of the figure, an axis among them. It may cross the
// squared paper, which every text may.
bool crossesArrow(const Shape& shape, Point from, Point to);

} // namespace mp
