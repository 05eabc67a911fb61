#pragma once

#include "sheet/figure.h"

#include <array>

namespace mp {

// One direction of a coordinate grid. Numbers and lines stand at the multiples of their steps.
struct GridAxis {
    double low = 0;
    double high = 0;
    double numberStep = 1;
    double lineStep = 1; // 0 for no lines
    double fineStep = 0; // fainter lines between them; 0 for none
    Node name;           // at the arrowhead: "x" or "y" unless given
    // What a chart's axis is about, with its unit, such as "Frequency density". A titled axis has no arrowhead:
    // the title stands beside its numbers.
    Node title;
    // For a category axis: the names, centred on 0.5, 1.5 and so on, in place of numbers. Low is 0 and high their
    // count.
    std::vector<Node> categories;
    bool hidden = false; // for a chart that has a scale one way only
    // The numbers stand above the x-axis or right of the y-axis, where a figure's shapes fill the usual side.
    bool numbersAfter = false;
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

    // The empty grid, to draw on. A number that something is drawn over moves round it, and whatever is filled on
    // the grid lies under its lines and axes.
    Figure figure() const;

    // Where those coordinates lie in the figure.
    Point at(Point coordinates) const;
    std::vector<Point> at(std::vector<Point> coordinates) const;

    const GridAxis& across() const { return x; }
    const GridAxis& up() const { return y; }
    // Where the axes cross, in coordinates.
    Point crossing() const;

private:
    GridAxis x;
    GridAxis y;
    Point size;
};

// Plain squared paper from the origin to (columns, rows), to draw on in units of one square.
Figure squaredPaper(int columns, int rows, double pixelsPerSquare);

inline constexpr Pen plotPen{Ink::Accent, 2.2}; // a plotted line or curve
inline constexpr Pen guidePen{Ink::Muted, 1.3, true};

enum class PointStyle { Cross, Dot };

// A chart: marks given in the values of its axes, never in pixels, and clipped to them, so that what is read off
// the chart is what the question holds.
class Chart
{
public:
    explicit Chart(CoordinateGrid axes);

    // The graph of a function across the axes, or over [from, to]. Where it jumps off one edge and back from the
    // other (tan at its asymptotes, 1/x at 0) it breaks.
    Chart& curve(const std::function<double(double)>& function, Pen pen = plotPen);
    Chart& curve(const std::function<double(double)>& function, double from, double to, Pen pen = plotPen);
    // Straight pieces through the points, clipped to the axes.
    Chart& polyline(const std::vector<Point>& points, Pen pen = plotPen);
    // The tangent to the curve at x, across the axes.
    Chart& tangent(const std::function<double(double)>& function, double x, Pen pen = {Ink::Red, 1.8});
    // The run across from one point and the rise up to the other, labelled beside each.
    Chart& gradientTriangle(Point from, Point to, Node run = {}, Node rise = {});
    // Dashed lines from the x-axis up to the point and across to the y-axis, or the other way.
    Chart& readUp(Point point);
    Chart& readAcross(Point point);

    // A region, clipped to the axes: under a curve, or any polygon.
    Chart& shade(const std::vector<Point>& corners, Ink fill = Ink::Shade);
    Chart& shadeUnder(const std::function<double(double)>& function, double from, double to, Ink fill = Ink::Shade);
    // The trapezia under a curve between the x given, each joined straight from one to the next.
    Chart& strips(const std::function<double(double)>& function, const std::vector<double>& edges);

    // A bar over [from, to] up to the height; on a category axis, category n (from 1) is centred over n - 0.5.
    Chart& bar(double from, double to, double height, Ink fill = Ink::Tint);
    Chart& categoryBar(int category, double height, Ink fill = Ink::Tint);
    // Lowest, lower quartile, median, upper quartile and highest, as a box plot standing on y.
    Chart& boxPlot(const std::array<double, 5>& summary, double y, double halfHeight);
    Chart& point(Point at, PointStyle style = PointStyle::Cross, Ink ink = Ink::Text);
    // An option of a Choice, centred on its point, so that it stands exactly where the chart puts it.
    Chart& option(const Node& choiceOption, Point at);
    // A word beside a point of the chart, in the direction given.
    Chart& label(Point at, Node words, Point way = {});
    // A word for a mark with no room beside it, such as a short line hemmed in by others: set off where there is
    // room, with an arrow to one of the points given on the mark, the first where it can. It takes the nearest
    // place clear of every line and label from which the arrow crosses no line (an axis it may cross), looking
    // first towards the point given last.
    Chart& pointedLabel(std::vector<Point> on, Point towards, Node words);
    // A number that the question sets on an axis between its steps, such as an end time, with a tick as the axis's
    // own numbers have, in their size and on their side.
    Chart& xNumber(double x, Node number);
    Chart& yNumber(double y, Node number);

    const CoordinateGrid& axes() const { return grid; }
    operator Node() const { return drawing; }
    Figure figure() const { return drawing; }

private:
    // In figure pixels, the ruled area.
    Rect area() const;
    // A mark given in values, which the sweep holds to the axes.
    void mark(const std::vector<Point>& values, Pen pen, bool closed = false, Ink fill = Ink::None);
    Chart& plotted(const std::vector<std::vector<Point>>& pieces, Pen pen);

    CoordinateGrid grid;
    Figure drawing;
};

} // namespace mp
