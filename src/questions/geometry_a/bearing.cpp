/*
 * Turns bearings into text and directions, and draws the small reminder figure from the same
 * helpers.
 */
#include "questions/geometry_a/bearing.h"

#include "sheet/arrange.h"
#include "sheet/text.h"

namespace mp {

// Pads to three figures: 7 becomes 007 and 45 becomes 045. The bearing must not be negative.
std::string bearingText(int bearing)
{
    return (bearing < 10 ? "00" : bearing < 100 ? "0" : "") + std::to_string(bearing);
}

Point alongBearing(double bearing)
{
    // polar turns anticlockwise from the right, a bearing clockwise from north, so 110 becomes
    // -20.
    return polar(1, 90 - bearing);
}

void drawNorthLine(Figure& figure, Point from, double length)
{
    const Point tip = from + Point{0, length};
    figure.arrow(from, tip, outlinePen).label(tip, text("N").bold(), {0, 1});
}

Node bearingReminder()
{
    constexpr Point centre{0, 0};
    Figure figure(80, 80);
    drawNorthLine(figure, centre, 1);
    figure.line({centre, alongBearing(110)}).shadedAngle(alongBearing(110), centre, {0, 1}).dot(centre);
    return row({figure, text("A bearing is measured clockwise from north, in degrees.").inked(Ink::Muted)});
}

} // namespace mp
