/*
 * Draws fractions, pie charts, pictograms and tallies as Figures, with y running upwards and
 * angles anticlockwise from the right. Some figures use units of their own, such as a pie of
 * radius 1 or cells of side 1, while the bar and the tally work in the same measures as the
 * figure's size. The fraction figures number their parts from 0 and shade those below the
 * numerator.
 */
#include "sheet/shaded_parts.h"

#include "sheet/arrange.h"
#include "sheet/figure.h"
#include "sheet/text.h"

namespace mp {

namespace {

constexpr Pen cutPen{Ink::Text, 1.3};
// Pale enough for a number to be read on each.
constexpr Ink sectorInks[] = {Ink::Tint, Ink::AmberTint, Ink::GreenTint, Ink::RedTint, Ink::Shade, Ink::Paper};

Ink fillOf(int part, int shaded)
{
    // A count of 0 shades nothing, and one beyond the number of parts shades them all.
    return part < shaded ? Ink::Shade : Ink::Paper;
}

std::vector<Point> cell(Point corner, double width, double height)
{
    return {corner, corner + Point{width, 0}, corner + Point{width, height}, corner + Point{0, height}};
}

// Sectors of the unit circle, clockwise from the top, one after another.
void addSectors(Figure& pie, const std::vector<double>& degrees, const std::vector<Ink>& fills)
{
    // Angles count down from 90 to go clockwise: sectors of 120 and 240 degrees cover 90 to -30
    // and then -30 to -270. There must be a fill for each angle.
    double start = 90;
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        pie.sector({0, 0}, 1, start - degrees[i], start, fills[i], cutPen);
        start -= degrees[i];
    }
}

// A square of the sector's colour, for the key.
Node swatch(Ink fill)
{
    Figure square(16, 16);
    return square.polygon(cell({0, 0}, 1, 1), fill, cutPen);
}

} // namespace

Node shadedPie(Fraction shaded, double diameter)
{
    Figure pie(diameter, diameter);
    std::vector<Ink> fills;
    for (int part = 0; part < shaded.denominator; ++part)
        fills.push_back(fillOf(part, shaded.numerator));
    // The division is in floating point, so that sevenths, for example, still close the circle.
    addSectors(pie, std::vector<double>(shaded.denominator, 360.0 / shaded.denominator), fills);
    return pie;
}

Node pieChart(std::vector<PieSector> sectors, double diameter)
{
    Figure pie(diameter, diameter);
    std::vector<double> degrees;
    std::vector<Ink> fills;
    std::vector<std::vector<Node>> key;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        degrees.push_back(sectors[i].degrees);
        // A seventh sector starts the inks again, so its number is what ties it to the key. The
        // swatch takes the same ink from fills.back().
        fills.push_back(sectorInks[i % std::size(sectorInks)]);
        key.push_back({swatch(fills.back()), text("*{}*", static_cast<int>(i + 1)), sectors[i].name});
    }
    addSectors(pie, degrees, fills);
    double start = 90;
    // The loop header steps start past the sector just labelled and then moves i on. Each number
    // sits on its sector's middle angle, 0.62 of the way out: a first sector of 120 degrees has
    // its number at 30. The angles are used as given and are not scaled to add up to 360.
    for (std::size_t i = 0; i < sectors.size(); start -= degrees[i++])
        pie.label(polar(0.62, start - degrees[i] / 2), text("*{}*", static_cast<int>(i + 1)));
    return row({pie, table(key, {.ruled = false, .align = Align::Start, .padding = {6, 4}})}, 28);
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
    // Part 37 is the eighth cell of the fourth row: its corner is at (7, -3), as later rows go
    // downwards.
    for (int part = 0; part < 100; ++part)
        square.polygon(cell(Point{1, 0} * (part % 10) + Point{0, -1} * (part / 10), 1, 1), fillOf(part, shaded),
                       {Ink::Text, 1});
    return square;
}

Node pictogramRow(double symbols, double symbolSize)
{
    constexpr double pitch = 1.25; // of a symbol, whose diameter is 1 unit
    Figure drawing(symbolSize * std::max(1.0, std::ceil(symbols)) * pitch, symbolSize);
    // The row keeps its height when it is empty.
    drawing.add({{0, -0.5}, {pitch - 0.25, 0.5}}, {}, [](Plotter&) {});
    // For 2.5 symbols, circles stand at 0.5 and 1.75 and a half sector at 3. The 1e-9 below keeps
    // a rounding remnant from being drawn as a sliver.
    for (int whole = 0; whole < static_cast<int>(symbols); ++whole)
        drawing.circle({0.5 + whole * pitch, 0}, 0.5, Ink::Shade, cutPen);
    if (const double part = symbols - std::floor(symbols); part > 1e-9)
        drawing.sector({0.5 + std::floor(symbols) * pitch, 0}, 0.5, 90, 90 + 360 * part, Ink::Shade, cutPen);
    return drawing;
}

Node pictogramKey(Node standsFor, double symbolSize)
{
    return row({pictogramRow(1, symbolSize), text("= {}", std::move(standsFor))}, 8);
}

Node tally(int count)
{
    constexpr double height = 26, pitch = 7, gateGap = 14;
    Figure marks(std::max(1, count) * pitch + count / 5 * gateGap, height);
    // Draws nothing but claims the full height, so a count of 0 still gives a row as high as the
    // others.
    marks.add({{0, 0}, {0, height}}, {}, [](Plotter&) {});
    constexpr Pen strokePen{Ink::Text, 2};
    for (int gate = 0; gate * 5 < count; ++gate) {
        // Gates start 42 apart. A count of 7 gives four strokes from 0 with a slanting one across
        // them, then two strokes from 42. The slanting stroke is the fifth, so it appears only
        // when at least five remain.
        const double left = gate * (4 * pitch + gateGap);
        const int strokes = std::min(4, count - gate * 5);
        for (int stroke = 0; stroke < strokes; ++stroke)
            marks.line({{left + stroke * pitch, 0}, {left + stroke * pitch, height}}, strokePen);
        if (count - gate * 5 >= 5)
            marks.line({{left - 4, 5}, {left + 3 * pitch + 4, height - 5}}, strokePen);
    }
    return marks;
}

} // namespace mp
