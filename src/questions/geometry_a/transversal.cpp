/*
 * Draws two level parallel lines and a line across them, then marks angles where they meet. The
 * constructor lays down the lines, and the other calls add to the same figure and return the
 * object so that they can be chained.
 */
#include "questions/geometry_a/transversal.h"

#include "questions/geometry_a/angle_marks.h"

namespace mp {
namespace {

constexpr double halfWidth = 1.3;
constexpr double overhang = 0.55;

} // namespace

// The lower crossing is the origin and rise leads to the upper one, 1 up and 1 / tan across: 60
// degrees gives about 0.58. A slope above 90 leans left.
Transversal::Transversal(int slope) : rise{1 / tanDegrees(legibleAngle(slope, 52)), 1}
{
    for (const Crossing crossing : {Lower, Upper}) {
        const Point left = arm({crossing, BelowLeft}, 0);
        const Point right = arm({crossing, AboveRight}, 0);
        figure.line({left, right}).parallelMark(left, right, 1, 0.94);
    }
    figure.line({rise * -overhang, rise * (1 + overhang)});
}

Point Transversal::vertex(Place place) const
{
    return place.crossing == Upper ? rise : Point{};
}

Point Transversal::arm(Place place, int which) const
{
    const bool upper = place.crossing == Upper;
    // The ends go anticlockwise: right, up, left, down. A quarter lies between its own end and the
    // next, and the modulo takes the last one from down back to right. Between the crossings an
    // arm stops at the other crossing.
    const Point ends[] = {{rise.x / 2 + halfWidth, vertex(place).y},
                          rise * (upper ? 1 + overhang : 1),
                          {rise.x / 2 - halfWidth, vertex(place).y},
                          rise * (upper ? 0 : -overhang)};
    return ends[(place.quarter + which) % 4];
}

Transversal& Transversal::given(Place place, Node label)
{
    figure.angle(arm(place, 0), vertex(place), arm(place, 1), std::move(label));
    return *this;
}

Transversal& Transversal::sought(Place place, Node label)
{
    figure.shadedAngle(arm(place, 0), vertex(place), arm(place, 1), std::move(label));
    return *this;
}

Transversal& Transversal::linking(Place first, Place second)
{
    // Arms stop at the other crossing, so angles at different crossings can share the stretch
    // between them and show up as one joined shape.
    for (const Place place : {first, second})
        figure.line({arm(place, 0), vertex(place), arm(place, 1)}, pickedPen);
    return *this;
}

} // namespace mp
