#include "sheet/coordinate_grid.h"

#include <algorithm>

namespace mp {
namespace {

constexpr double overhang = 16; // of an axis, for its arrowhead
constexpr double tickLength = 3;
constexpr int numberSize = 13;
constexpr Pen linePen{Ink::Outline, 0.6};
constexpr Pen finePen{Ink::Rule, 0.6};

std::vector<double> multiplesOn(const GridAxis& axis, double step)
{
    constexpr double slack = 1e-9;
    std::vector<double> values;
    if (step > 0)
        for (double count = std::ceil(axis.low / step - slack); count <= axis.high / step + slack; ++count)
            values.push_back(count * step);
    return values;
}

} // namespace

CoordinateGrid::CoordinateGrid(GridAxis x, GridAxis y, double width, double height)
    : x(std::move(x)), y(std::move(y)), size{width, height}
{
}

CoordinateGrid::CoordinateGrid(const GridAxis& x, const GridAxis& y, double pixelsPerUnit)
    : CoordinateGrid(x, y, (x.high - x.low) * pixelsPerUnit, (y.high - y.low) * pixelsPerUnit)
{
}

Point CoordinateGrid::at(Point coordinates) const
{
    return {(coordinates.x - x.low) / (x.high - x.low) * size.x, (coordinates.y - y.low) / (y.high - y.low) * size.y};
}

std::vector<Point> CoordinateGrid::at(std::vector<Point> coordinates) const
{
    for (Point& point : coordinates)
        point = at(point);
    return coordinates;
}

Figure CoordinateGrid::figure() const
{
    Figure drawing(size.x + overhang, size.y + overhang);
    const Point crossing{std::clamp(0.0, x.low, x.high), std::clamp(0.0, y.low, y.high)};

    // One step draws every line and number, so that setting a question up stays cheap.
    drawing.add({{}, size}, {}, [*this, crossing](Plotter& plotter) {
        const auto pixel = [&](double across, double up) { return plotter.pixel(at(Point{across, up})); };
        for (const auto& [step, pen] : {std::pair{&GridAxis::fineStep, finePen}, {&GridAxis::lineStep, linePen}}) {
            for (const double value : multiplesOn(x, x.*step))
                plotter.rule(pixel(value, y.low), pixel(value, y.high), pen);
            for (const double value : multiplesOn(y, y.*step))
                plotter.rule(pixel(x.low, value), pixel(x.high, value), pen);
        }

        const auto number = [&](double value, Point anchor, Point way) {
            plotter.draw({anchor + way * tickLength, anchor - way * tickLength}, markPen);
            plotter.pin(Node(value).sized(numberSize), anchor, way);
        };
        // Where the axes cross, one 0 serves both.
        const bool sharedZero = crossing == Point{};
        if (sharedZero)
            plotter.pin(Node(0).sized(numberSize), pixel(0, 0), unit({-1, 1}));
        for (const double value : multiplesOn(x, x.numberStep))
            if (value != 0 || !sharedZero)
                number(value, pixel(value, crossing.y), {0, 1});
        for (const double value : multiplesOn(y, y.numberStep))
            if (value != 0 || !sharedZero)
                number(value, pixel(crossing.x, value), {-1, 0});
    });

    const Point origin = at(crossing);
    const Point xEnd{size.x + overhang, origin.y};
    const Point yEnd{origin.x, size.y + overhang};
    drawing.arrow({0, origin.y}, xEnd).label(xEnd, x.name ? x.name : "x", {1, 0});
    drawing.arrow({origin.x, 0}, yEnd).label(yEnd, y.name ? y.name : "y", {0, 1});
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

} // namespace mp
