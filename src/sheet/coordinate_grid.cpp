/*
 * Draws axes with their lines and numbers, and charts on top of them. Values are turned into grid
 * pixels, measured up from the bottom left corner, when something is added; the plotter turns
 * those into its own pixels later, when the step is drawn. Curves, lines and shaded areas are
 * first cut to the range of the axes, in the axes' values. A Chart's methods add to one drawing in
 * the order they are called, so shading goes in before the outline that must show over it, and
 * they return the chart for chaining.
 */
#include "sheet/coordinate_grid.h"

#include "maths/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace mp {
namespace {

constexpr double overhang = 16; // of an axis, for its arrowhead
constexpr double tickLength = 3;
constexpr Pen linePen{Ink::Outline, 0.6};
constexpr Pen finePen{Ink::Rule, 0.6};

// The multiples of the step from low to high: for -1 to 1 by 0.5, that is -1, -0.5, 0, 0.5 and 1.
// A step of zero or less gives none, which turns that set of lines or numbers off.
std::vector<double> multiplesOn(const GridAxis& axis, double step)
{
    // Without it a rounding error could lose the last value: 0.3 / 0.1 comes out just under 3.
    // Multiplying a whole count, instead of adding up steps, keeps such errors from growing.
    constexpr double slack = 1e-9;
    std::vector<double> values;
    if (step > 0)
        for (double count = std::ceil(axis.low / step - slack); count <= axis.high / step + slack; ++count)
            values.push_back(count * step);
    return values;
}

// A scale of tenths reads 0.9, 1.0, 1.1: every number has the places of the step.
Node numberOn(const GridAxis& axis, double value)
{
    const std::string step = numberText(axis.numberStep);
    const auto point = step.find('.');
    // A step written 0.25 has 4 characters with the point at index 1, so the numbers get 4 - 1 - 1
    // = 2 places.
    return Node(fixedText(value, point == std::string::npos ? 0 : static_cast<int>(step.size() - point - 1)));
}

constexpr int curveSamples = 400;

// Where the segment from a to b enters and leaves the box, as fractions of its length; empty when it misses.
std::optional<std::pair<double, double>> segmentInBox(Point a, Point b, Point low, Point high)
{
    double enter = 0;
    double leave = 1;
    // Narrows the stretch that is inside by one direction at a time. In a box from 0 to 10 each
    // way, a segment from (-5, 5) to (15, 5) is inside across from 0.25 to 0.75, and its height
    // doesn't narrow that further.
    const auto narrow = [&](double start, double step, double from, double to) {
        // A segment that doesn't move in this direction is within the limits for its whole length
        // or not at all, and dividing by its step would fail.
        if (step == 0)
            return start >= from && start <= to;
        const double first = (from - start) / step;
        const double second = (to - start) / step;
        // The smaller fraction is the way in, whichever way the segment runs.
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
        return enter <= leave;
    };
    if (narrow(a.x, b.x - a.x, low.x, high.x) && narrow(a.y, b.y - a.y, low.y, high.y))
        return std::pair{enter, leave};
    return std::nullopt;
}

Rect scaledBy(const Rect& area, double scale)
{
    return {area.x * scale, area.y * scale, area.width * scale, area.height * scale};
}

Point along(Point a, Point b, double fraction)
{
    return a + (b - a) * fraction;
}

// The pieces of a polyline that lie inside the rectangle from low to high, cut where they cross its edges.
std::vector<std::vector<Point>> clippedToBox(const std::vector<Point>& points, Point low, Point high)
{
    std::vector<std::vector<Point>> pieces;
    bool open = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1];
        const Point b = points[i];
        const auto inside = segmentInBox(a, b, low, high);
        // A height that is infinite or not a number ends the piece, and the line goes on afresh
        // after it. Chart::curve relies on this to break a curve at a jump.
        if (!inside || !std::isfinite(a.y) || !std::isfinite(b.y)) {
            open = false;
            continue;
        }
        const auto [enter, leave] = *inside;
        // A new piece starts after a break, or where the segment comes in through an edge.
        // Otherwise the last piece already ends at a.
        if (!open || enter > 0)
            pieces.push_back({along(a, b, enter)});
        pieces.back().push_back(along(a, b, leave));
        // Leaving at exactly 1 means that b itself is inside, so the next segment joins on. A line
        // that goes out through the top and comes back makes two pieces.
        open = leave == 1;
    }
    return pieces;
}

// A polygon cut down to the rectangle.
std::vector<Point> polygonInBox(const std::vector<Point>& corners, Point low, Point high)
{
    // Cuts the polygon by each edge of the box in turn.
    std::vector<Point> shape = corners;
    // Keeps the corners on the inner side of one edge, and adds a point wherever a side crosses
    // it. Each cut works on the result of the one before, so after four cuts the shape is within
    // the whole box; it may have no corners left.
    const auto cut = [&](auto isInside, auto crossingOf) {
        std::vector<Point> kept;
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const Point from = shape[i];
            // The last corner joins back to the first, so callers needn't repeat it.
            const Point to = shape[(i + 1) % shape.size()];
            if (isInside(from))
                kept.push_back(from);
            // The crossing is asked for only when the two ends lie on different sides of the edge,
            // so the divisions below can't be by zero.
            if (isInside(from) != isInside(to))
                kept.push_back(crossingOf(from, to));
        }
        shape = std::move(kept);
    };
    for (const double edge : {low.x, high.x}) {
        const bool isLow = edge == low.x;
        // Cutting at x = 0, the side from (-2, 0) to (2, 4) crosses at (0 + 2) / 4 = 0.5 of its
        // length, at (0, 2).
        cut([&](Point p) { return isLow ? p.x >= edge : p.x <= edge; },
            [&](Point a, Point b) { return along(a, b, (edge - a.x) / (b.x - a.x)); });
    }
    for (const double edge : {low.y, high.y}) {
        const bool isLow = edge == low.y;
        cut([&](Point p) { return isLow ? p.y >= edge : p.y <= edge; },
            [&](Point a, Point b) { return along(a, b, (edge - a.y) / (b.y - a.y)); });
    }
    return shape;
}

// A tick across the axis, and its number beyond it.
void numberTick(Plotter& plotter, const Node& number, Point tick, Point way, bool added = false)
{
    plotter.axis({tick + way * tickLength, tick - way * tickLength}, markPen);
    plotter.axisNumber(number.sized(axisNumberSize), tick, way, added);
}

} // namespace

CoordinateGrid::CoordinateGrid(GridAxis x, GridAxis y, double width, double height)
    : x(std::move(x)), y(std::move(y)), size{width, height}
{
}

// One scale serves both axes, so shapes keep their proportions: -5 to 5 at 20 pixels a unit is 200
// pixels.
CoordinateGrid::CoordinateGrid(const GridAxis& x, const GridAxis& y, double pixelsPerUnit)
    : CoordinateGrid(x, y, (x.high - x.low) * pixelsPerUnit, (y.high - y.low) * pixelsPerUnit)
{
}

Point CoordinateGrid::at(Point coordinates) const
{
    // On an axis from -2 to 8 that is 200 pixels long, 3 lands at 5 / 10 * 200 = 100. Values
    // outside the range land outside the grid, and low and high must differ.
    return {(coordinates.x - x.low) / (x.high - x.low) * size.x, (coordinates.y - y.low) / (y.high - y.low) * size.y};
}

std::vector<Point> CoordinateGrid::at(std::vector<Point> coordinates) const
{
    for (Point& point : coordinates)
        point = at(point);
    return coordinates;
}

// Where the axes cross, in their own values: at 0, or at the nearest end of a range without it. An
// axis from 10 to 50 is crossed at 10.
Point CoordinateGrid::crossing() const
{
    return {std::clamp(0.0, x.low, x.high), std::clamp(0.0, y.low, y.high)};
}

Figure CoordinateGrid::figure() const
{
    Figure drawing(size.x + overhang, size.y + overhang);
    const Point crossing = this->crossing();

    // One step draws every line and number, so that setting a question up stays cheap.
    // Where the axes cross, one 0 serves both.
    const bool sharedZero = crossing == Point{} && !x.hidden && !y.hidden && x.categories.empty();
    // The step takes a copy of the grid, so it can still be drawn once this grid has gone.
    drawing.add({{}, size}, {}, [*this, crossing, sharedZero](Plotter& plotter) {
        const auto pixel = [&](double across, double up) { return plotter.pixel(at(Point{across, up})); };
        // The fine lines go first, so that the main ones are drawn over them.
        for (const auto& [step, pen] : {std::pair{&GridAxis::fineStep, finePen}, {&GridAxis::lineStep, linePen}}) {
            for (const double value : multiplesOn(x, x.*step))
                plotter.rule(pixel(value, y.low), pixel(value, y.high), pen);
            if (!x.hidden)
                for (const double value : multiplesOn(y, y.*step))
                    plotter.rule(pixel(x.low, value), pixel(x.high, value), pen);
        }

        const auto number = [&](const Node& value, Point anchor, Point way) {
            numberTick(plotter, value, anchor, way);
        };
        // The ways for numbers are in the plotter's pixels, where y runs down, so 1 is below the
        // axis. The ways given to drawing.label further down have y running up.
        const Point under{0, x.numbersAfter ? -1.0 : 1.0};
        const Point beside{y.numbersAfter ? 1.0 : -1.0, 0};
        if (!x.hidden && x.categories.empty())
            for (const double value : multiplesOn(x, x.numberStep))
                if (value != 0 || !sharedZero)
                    number(numberOn(x, value), pixel(value, crossing.y), under);
        // A category stands in the middle of its unit: the first at 0.5, which is also the middle
        // of categoryBar(1, ...).
        for (std::size_t index = 0; index < x.categories.size(); ++index)
            plotter.axisNumber(x.categories[index].sized(axisNumberSize), pixel(index + 0.5, crossing.y), under);
        if (!y.hidden)
            for (const double value : multiplesOn(y, y.numberStep))
                if (value != 0 || !sharedZero)
                    number(numberOn(y, value), pixel(crossing.x, value), beside);
        // Where the axes cross, one 0 serves both. Where they cross at the end of one axis, it stands in the other's
        // row of numbers; otherwise in the corner between the two rows, clear of both.
        if (sharedZero) {
            // With x from 0 and y from -5, the 0 goes beside the y axis with its other numbers.
            // With both from 0, or both from below it, neither test holds and it goes in the
            // corner.
            const bool atLeftEnd = x.low == 0 && y.low < 0;
            const bool atFoot = y.low == 0 && x.low < 0;
            if (atLeftEnd || atFoot)
                plotter.axisNumber(Node(0).sized(axisNumberSize), pixel(0, 0), atLeftEnd ? beside : under);
            else
                plotter.sharedZero(pixel(0, 0), unit(under + beside), under);
        }
    });

    const Point origin = at(crossing);
    const auto axis = [&](Point from, Point to, bool arrowhead) {
        drawing.add({from, to}, {}, [=](Plotter& plotter) {
            plotter.axis({plotter.pixel(from), plotter.pixel(to)}, markPen, arrowhead);
        });
    };
    if (!x.hidden) {
        if (x.title) {
            // Below the row of numbers, so that a short title never sits in a gap between two of them.
            axis({0, origin.y}, {size.x, origin.y}, false);
            // Measured from the foot of the grid, not from the axis, which may cross higher up.
            drawing.label({size.x / 2, -(2 * tickLength + axisNumberSize)}, x.title, {0, -1});
        } else {
            // Only an axis without a title runs on past the grid, for its arrowhead and name.
            const Point xEnd{size.x + overhang, origin.y};
            axis({0, origin.y}, xEnd, true);
            drawing.label(xEnd, x.name ? x.name : "x", {1, 0});
        }
    }
    if (!y.hidden) {
        if (y.title) {
            axis({origin.x, 0}, {origin.x, size.y}, false);
            drawing.label({origin.x, size.y}, y.title, {0, 1});
        } else {
            const Point yEnd{origin.x, size.y + overhang};
            axis({origin.x, 0}, yEnd, true);
            drawing.label(yEnd, y.name ? y.name : "y", {0, 1});
        }
    }
    return drawing;
}

Figure squaredPaper(int columns, int rows, double pixelsPerSquare)
{
    const Point far{1.0 * columns, 1.0 * rows};
    Figure drawing(far.x * pixelsPerSquare, far.y * pixelsPerSquare);
    return drawing.add({{}, far}, {}, [far](Plotter& plotter) {
        for (double x = 0; x <= far.x; ++x)
            plotter.rule(plotter.pixel({x, 0}), plotter.pixel({x, far.y}), linePen);
        for (double y = 0; y <= far.y; ++y)
            plotter.rule(plotter.pixel({0, y}), plotter.pixel({far.x, y}), linePen);
    });
}

// The drawing is made from the grid, so the class must declare grid before drawing: members are
// set in the order of their declaration, whatever the order here.
Chart::Chart(CoordinateGrid axes) : grid(std::move(axes)), drawing(grid.figure()) {}

// The plotting area in pixels before the plotter's scale, with y running down: a grid 300 high has
// its top at -300 and its foot at 0.
Rect Chart::area() const
{
    const Point low = grid.at(Point{grid.across().low, grid.up().low});
    const Point high = grid.at(Point{grid.across().high, grid.up().high});
    return {low.x, -high.y, high.x - low.x, high.y - low.y};
}

// The outline isn't cut here: callers pass values already cut to the axes, and the area goes to
// the plotter along with them.
void Chart::mark(const std::vector<Point>& values, Pen pen, bool closed, Ink fill)
{
    const std::vector<Point> points = grid.at(values);
    drawing.add(points, {}, [=, box = area()](Plotter& plotter) {
        std::vector<Point> pixels = points;
        for (Point& pixel : pixels)
            pixel = plotter.pixel(pixel);
        plotter.plot(std::move(pixels), pen, scaledBy(box, plotter.scale), closed, fill);
    });
}

Chart& Chart::plotted(const std::vector<std::vector<Point>>& pieces, Pen pen)
{
    for (const auto& piece : pieces)
        mark(piece, pen);
    return *this;
}

Chart& Chart::curve(const std::function<double(double)>& function, Pen pen)
{
    return curve(function, grid.across().low, grid.across().high, pen);
}

// Joins 401 samples with straight lines. Where the function gives infinity or no number, the
// segments on both sides are dropped and a gap is left.
Chart& Chart::curve(const std::function<double(double)>& function, double from, double to, Pen pen)
{
    const GridAxis& y = grid.up();
    std::vector<Point> samples;
    for (int i = 0; i <= curveSamples; ++i) {
        const double x = from + (to - from) * i / curveSamples;
        samples.push_back({x, function(x)});
    }
    // A step that goes from beyond one edge to beyond the other is a jump, not a steep stretch of the curve.
    const double reach = y.high - y.low;
    // On an axis from -5 to 5 the reach is 10, so only a step from above 15 to below -15, or the
    // reverse, counts as a jump. A steep curve with a sample nearer the axes than that is still
    // joined up.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double before = samples[i - 1].y;
        const double after = samples[i].y;
        // Spoiling the sample before the jump makes clippedToBox drop the segment across it.
        if ((before > y.high + reach && after < y.low - reach) || (before < y.low - reach && after > y.high + reach))
            samples[i - 1].y = std::nan("");
    }
    return plotted(clippedToBox(samples, {grid.across().low, y.low}, {grid.across().high, y.high}), pen);
}

Chart& Chart::polyline(const std::vector<Point>& points, Pen pen)
{
    return plotted(clippedToBox(points, {grid.across().low, grid.up().low}, {grid.across().high, grid.up().high}), pen);
}

// The slope comes from two points close to x, one on each side, so the function must have values
// there too. For x squared at 3 it is 6, and the line drawn is 9 + 6 * (at - 3). It runs the whole
// width of the chart, cut at the edges.
Chart& Chart::tangent(const std::function<double(double)>& function, double x, Pen pen)
{
    // Taken from the width of the chart, so that it suits large and small scales alike: 0.0001 for
    // a width of 10.
    const double step = (grid.across().high - grid.across().low) * 1e-5;
    const double slope = (function(x + step) - function(x - step)) / (2 * step);
    const double y = function(x);
    return curve([=](double at) { return y + slope * (at - x); }, pen);
}

Chart& Chart::gradientTriangle(Point from, Point to, Node run, Node rise)
{
    // From (1, 2) to (4, 8), the corner is (4, 2): the run of 3 is drawn first, then the rise of
    // 6.
    const Point corner{to.x, from.y};
    polyline({from, corner, to}, {Ink::Red, 1.6, true});
    // Each length is pinned to its own side of the triangle, on the outside.
    const Point runAt = grid.at(midpoint(from, corner));
    const Point riseAt = grid.at(midpoint(corner, to));
    // Outside is below the run when the line goes up and above it when it goes down, with y
    // running down as for the numbers.
    const Point runWay{0, from.y < to.y ? 1.0 : -1.0};
    const Point riseWay{to.x > from.x ? 1.0 : -1.0, 0};
    // Where the middle of a side is crowded, by the curve or an axis's numbers, its length moves along it, at the
    // quarters and eighths.
    const auto along = [this](Point a, Point b) {
        std::vector<Point> points;
        for (const double share : {0.25, 0.75, 0.125, 0.875, 0.625, 0.375})
            points.push_back(grid.at(a + (b - a) * share));
        return points;
    };
    drawing.add({runAt, riseAt}, {},
                [=, runAlong = along(from, corner), riseAlong = along(corner, to)](Plotter& plotter) {
                    // The plotter's scale is known only when the step is drawn, so the points are
                    // held in grid pixels until then.
                    const auto pixels = [&](std::vector<Point> points) {
                        for (Point& point : points)
                            point = plotter.pixel(point);
                        return points;
                    };
                    if (run)
                        plotter.pinAlong(run.inked(Ink::Red), plotter.pixel(runAt), pixels(runAlong), runWay);
                    if (rise)
                        plotter.pinAlong(rise.inked(Ink::Red), plotter.pixel(riseAt), pixels(riseAlong), riseWay);
                });
    return *this;
}

Chart& Chart::readUp(Point point)
{
    const Point crossing = grid.crossing();
    // Goes up or down from the x axis to the point, then across to the y axis. readAcross follows
    // the same path the other way.
    return polyline({{point.x, crossing.y}, point, {crossing.x, point.y}}, guidePen);
}

Chart& Chart::readAcross(Point point)
{
    const Point crossing = grid.crossing();
    return polyline({{crossing.x, point.y}, point, {point.x, crossing.y}}, guidePen);
}

Chart& Chart::shade(const std::vector<Point>& corners, Ink fill)
{
    const std::vector<Point> inside =
        polygonInBox(corners, {grid.across().low, grid.up().low}, {grid.across().high, grid.up().high});
    // Fewer than three corners enclose nothing, as when the whole shape lies outside the axes.
    if (inside.size() >= 3)
        mark(inside, noPen, true, fill);
    return *this;
}

// Shades between the curve and the x axis, or the edge nearest to it when 0 is out of range. Where
// the curve is below that base, the shading lies above the curve.
Chart& Chart::shadeUnder(const std::function<double(double)>& function, double from, double to, Ink fill)
{
    const double base = grid.crossing().y;
    std::vector<Point> corners{{from, base}};
    for (int i = 0; i <= curveSamples; ++i) {
        const double x = from + (to - from) * i / curveSamples;
        corners.push_back({x, function(x)});
    }
    corners.push_back({to, base});
    return shade(corners, fill);
}

// Four edges make three strips. Their tops are straight from one value of the function to the
// next, so they are trapezia, as in the trapezium rule. Fewer than two edges draw nothing.
Chart& Chart::strips(const std::function<double(double)>& function, const std::vector<double>& edges)
{
    const double base = grid.crossing().y;
    for (std::size_t i = 1; i < edges.size(); ++i) {
        const double left = edges[i - 1];
        const double right = edges[i];
        const std::vector<Point> corners{{left, base}, {left, function(left)}, {right, function(right)}, {right, base}};
        shade(corners, Ink::Shade);
        // The outline goes up, along the top and down, and leaves the base to the axis.
        polyline({corners[0], corners[1], corners[2], corners[3]}, {Ink::Accent, 1.4});
    }
    return *this;
}

Chart& Chart::bar(double from, double to, double height, Ink fill)
{
    const double base = grid.crossing().y;
    const std::vector<Point> corners{{from, base}, {from, height}, {to, height}, {to, base}};
    shade(corners, fill);
    return polyline({corners[0], corners[1], corners[2], corners[3]}, {Ink::Accent, 1.6});
}

Chart& Chart::categoryBar(int category, double height, Ink fill)
{
    // Categories count from 1: the first bar runs from 0.2 to 0.8, which leaves 0.4 between
    // neighbours.
    return bar(category - 0.8, category - 0.2, height, fill);
}

// The summary must be in rising order, from the lowest value to the highest, and y is the height
// of the box's middle line. The lines to the two ends stop at the box, so nothing but the median
// crosses it.
Chart& Chart::boxPlot(const std::array<double, 5>& summary, double y, double halfHeight)
{
    const auto& [lowest, lower, median, upper, highest] = summary;
    const Pen pen{Ink::Text, 2};
    shade({{lower, y - halfHeight}, {lower, y + halfHeight}, {upper, y + halfHeight}, {upper, y - halfHeight}},
          Ink::Tint);
    // The first corner is repeated because a polyline doesn't close itself.
    polyline({{lower, y - halfHeight},
              {lower, y + halfHeight},
              {upper, y + halfHeight},
              {upper, y - halfHeight},
              {lower, y - halfHeight}},
             pen);
    polyline({{median, y - halfHeight}, {median, y + halfHeight}}, pen);
    polyline({{lowest, y}, {lower, y}}, pen);
    polyline({{upper, y}, {highest, y}}, pen);
    for (const double end : {lowest, highest})
        polyline({{end, y - halfHeight * 0.6}, {end, y + halfHeight * 0.6}}, pen);
    return *this;
}

Chart& Chart::point(Point at, PointStyle style, Ink ink)
{
    const Point centre = grid.at(at);
    drawing.add({centre}, {}, [=, box = area()](Plotter& plotter) {
        const Point pixel = plotter.pixel(centre);
        // The centre must lie on the axes, so the area is grown by the size of the mark.
        const Rect scaled = scaledBy(box, plotter.scale).grown(5);
        if (style == PointStyle::Cross) {
            plotter.plot({pixel + Point{-4.5, -4.5}, pixel + Point{4.5, 4.5}}, {ink, 1.8}, scaled);
            plotter.plot({pixel + Point{-4.5, 4.5}, pixel + Point{4.5, -4.5}}, {ink, 1.8}, scaled);
        } else
            plotter.plot(arcPoints(pixel, 4, 0, 360), {ink, 1}, scaled, true, ink);
    });
    return *this;
}

Chart& Chart::option(const Node& choiceOption, Point at)
{
    drawing.label(grid.at(at), choiceOption);
    return *this;
}

Chart& Chart::xNumber(double x, Node number)
{
    // The tick sits on the axis line itself, at the height where the axes cross.
    const Point tick = grid.at(Point{x, grid.crossing().y});
    drawing.add({tick}, number, [=](Plotter& plotter) {
        numberTick(plotter, number, plotter.pixel(tick), {0, 1}, true);
    });
    return *this;
}

Chart& Chart::yNumber(double y, Node number)
{
    const Point tick = grid.at(Point{grid.crossing().x, y});
    drawing.add({tick}, number, [=](Plotter& plotter) {
        numberTick(plotter, number, plotter.pixel(tick), {-1, 0}, true);
    });
    return *this;
}

Chart& Chart::label(Point at, Node words, Point way)
{
    drawing.label(grid.at(at), std::move(words), way);
    return *this;
}

// The direction is found in pixels, as the two axes may have different scales and a difference in
// their values would point another way. With no points to point at, it is measured from the bottom
// left corner of the grid.
Chart& Chart::pointedLabel(std::vector<Point> on, Point towards, Node words)
{
    // Read before the loop, which turns the points into pixels in place; afterwards it would be
    // converted twice.
    const Point first = on.empty() ? Point{} : grid.at(on.front());
    for (Point& point : on)
        point = grid.at(point);
    drawing.pointedLabel(std::move(on), std::move(words), grid.at(towards) - first);
    return *this;
}

} // namespace mp
