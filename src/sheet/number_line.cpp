#include "sheet/number_line.h"

namespace mp {
namespace {

constexpr double overhang = 0.6; // of the line beyond its last numbers, in units
constexpr double lift = 15;      // of a stretch above the line
constexpr double dotRadius = 7;
constexpr Pen stretchPen{Ink::Accent, 3};

} // namespace

NumberLine::NumberLine(int low, int high, double pixelsPerUnit)
    : low(low), high(high), pixelsPerUnit(pixelsPerUnit), drawing((high - low + 2 * overhang) * pixelsPerUnit, 60)
{
    const double left = at(low - overhang);
    const double right = at(high + overhang);
    drawing.line({{left, 0}, {right, 0}}, outlinePen);
    for (int value = low; value <= high; ++value) {
        const double x = at(value);
        drawing.line({{x, -5}, {x, 5}}, markPen).label({x, -7}, Node(value).sized(15), {0, -1});
    }
    // Room for the dots and the arrowheads above the line, so that every line of a set is the same height.
    drawing.add({{left, lift + dotRadius + 2}, {right, lift + dotRadius + 2}}, {}, [](Plotter&) {});
}

void NumberLine::drawDot(Bound bound)
{
    const Point centre{at(bound.value), lift};
    drawing.add({}, {}, [=](Plotter& plotter) {
        // A thin stem down to the tick, so that the dot is read against its number.
        plotter.draw({plotter.pixel(centre - Point{0, dotRadius}), plotter.pixel({centre.x, 0})}, markPen);
        plotter.draw(arcPoints(plotter.pixel(centre), dotRadius, 0, 360), {Ink::Accent, 2.2}, true,
                     bound.included ? Ink::Accent : Ink::Paper);
    });
}

NumberLine& NumberLine::ray(Bound from, bool rightwards)
{
    const double end = at(rightwards ? high + overhang : low - overhang);
    const double start = at(from.value) + (rightwards ? dotRadius : -dotRadius);
    drawing.add({}, {}, [=](Plotter& plotter) {
        const Point tip = plotter.pixel({end, lift});
        const Point back = tip + Point{rightwards ? -11.0 : 11.0, 0};
        plotter.draw({plotter.pixel({start, lift}), back}, stretchPen);
        plotter.draw({back + Point{0, -6}, tip, back + Point{0, 6}}, {Ink::Accent, 1}, true, Ink::Accent);
    });
    drawDot(from);
    return *this;
}

NumberLine& NumberLine::segment(Bound from, Bound to)
{
    const double start = at(from.value) + dotRadius;
    const double end = at(to.value) - dotRadius;
    drawing.line({{start, lift}, {end, lift}}, stretchPen);
    drawDot(from);
    drawDot(to);
    return *this;
}

NumberLine::operator Node() const
{
    return drawing;
}

} // namespace mp
