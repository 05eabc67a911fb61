#include "sheet/shaded_parts.h"

#include "sheet/figure.h"

namespace mp {

namespace {

constexpr Pen cutPen{Ink::Text, 1.3};

Ink fillOf(int part, int shaded)
{
    return part < shaded ? Ink::Shade : Ink::Paper;
}

std::vector<Point> cell(Point corner, double width, double height)
{
    return {corner, corner + Point{width, 0}, corner + Point{width, height}, corner + Point{0, height}};
}

} // namespace

Node shadedPie(Fraction shaded, double diameter)
{
    Figure pie(diameter, diameter);
    const double angle = 360.0 / shaded.denominator;
    for (int part = 0; part < shaded.denominator; ++part)
        pie.sector({0, 0}, 1, 90 - (part + 1) * angle, 90 - part * angle, fillOf(part, shaded.numerator), cutPen);
    return pie;
}

Node shadedBar(Fraction shaded, const Node& label, double width)
{
    constexpr double height = 44;
    Figure bar(width, height);
    const double pitch = width / shaded.denominator;
    for (int part = 0; part < shaded.denominator; ++part)
        bar.polygon(cell({part * pitch, 0}, pitch, height), fillOf(part, shaded.numerator), cutPen)
            .label({(part + 0.5) * pitch, height / 2}, label);
    return bar;
}

Node hundredSquare(int shaded, double side)
{
    Figure square(side, side);
    for (int part = 0; part < 100; ++part)
        square.polygon(cell(Point{1, 0} * (part % 10) + Point{0, -1} * (part / 10), 1, 1), fillOf(part, shaded),
                       {Ink::Text, 1});
    return square;
}

} // namespace mp
