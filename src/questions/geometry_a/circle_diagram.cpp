#include "questions/geometry_a/circle_diagram.h"

#include "questions/geometry_a/angle_marks.h"
#include "sheet/arrange.h"
#include "sheet/text.h"

#include <algorithm>

namespace mp {
namespace {

constexpr Point centre{0, 0};
constexpr double radius = 94; // in pixels

Point rim(double angle)
{
    return polar(radius, angle);
}

// Draws a chord on past a corner, and marks the angle from there clockwise to the next chord.
void drawExteriorAngle(Figure& figure, Point before, Point corner, Point after, Node label)
{
    const double heading = direction(corner - before);
    const Point beyond = corner + polar(62, heading);
    figure.line({corner, beyond}).angle(after, corner, beyond);
    // The circle runs through the middle of this angle, so the label keeps near the outer arm.
    figure.label(corner + polar(20, heading - 38), std::move(label), polar(1, heading - 24));
}

void drawSameSegment(Figure& figure, const CircleDiagram& diagram, bool worked)
{
    // The chords cross well away from the centre, so that neither is taken for a diameter.
    const double drawn = std::clamp(diagram.given, 38, 46);
    const Point a = rim(270 - drawn), b = rim(270 + drawn), p = rim(160), q = rim(16);
    figure.line({a, p, b, q, a}).angle(a, p, b, angleLabel(diagram.given, "angle1")).shadedAngle(a, q, b, "x");
    if (worked)
        figure.line({a, b}, hiddenPen);
}

void drawAngleAtCentre(Figure& figure, const CircleDiagram& diagram, bool worked)
{
    const double drawn = std::clamp(diagram.given, 62, 72);
    const Point a = rim(20 + drawn), b = rim(20 - drawn), p = rim(8);
    drawExteriorAngle(figure.line({p, a, centre, b, p}), a, p, b, angleLabel(diagram.given, "angle2"));
    figure.shadedAngle(a, centre, b, "x").dot(centre).label(centre, text("O"), polar(1, 30));
    if (worked)
        figure.angle(a, p, b, "y");
}

void drawCyclicQuadrilateral(Figure& figure, const CircleDiagram& diagram, bool worked)
{
    // An angle at the circumference is half the arc that it stands on.
    const double atA = std::clamp(diagram.given, 76, 82);
    const double atB = std::clamp(diagram.spare, 64, 82);
    const Point c = rim(42), d = rim(124), b = rim(124 - 2 * atA), a = rim(42 + 2 * atB);
    drawExteriorAngle(figure.line({c, d, a, b, c}), d, c, b, angleLabel(diagram.given, "angle3"));
    figure.angle(c, b, a, angleLabel(diagram.spare, "angle4")).shadedAngle(b, a, d, "x");
    if (worked)
        figure.angle(d, c, b, "y");
}

void drawAlternateSegment(Figure& figure, const CircleDiagram& diagram, bool)
{
    const Point touch = rim(270), b = rim(270 + 2 * std::clamp(diagram.given, 62, 72)), p = rim(160);
    const Point along{1.15 * radius, 0};
    figure.line({touch - along, touch + along}).line({touch, b, p, touch});
    figure.angle(touch + along, touch, b, angleLabel(diagram.given, "angle5")).shadedAngle(touch, p, b, "x");
}

void drawSemicircle(Figure& figure, const CircleDiagram& diagram, bool worked)
{
    const Point a = rim(190), b = rim(10), p = rim(10 + 2 * std::clamp(diagram.given, 34, 56));
    figure.line({a, b, p, a}).angle(b, a, p, angleLabel(diagram.given, "angle6")).shadedAngle(p, b, a, "x");
    figure.dot(centre).label(centre, text("O"), {0, -1});
    if (worked)
        figure.rightAngle(a, p, b);
}

struct Theorem {
    const char* name;
    void (*draw)(Figure&, const CircleDiagram&, bool worked);
};

constexpr Theorem theorems[] = {
    {"Same segment", drawSameSegment},
    {"Angle at the centre", drawAngleAtCentre},
    {"Cyclic quadrilateral", drawCyclicQuadrilateral},
    {"Alternate segment", drawAlternateSegment},
    {"Angle in a semicircle", drawSemicircle},
};

} // namespace

const char* theoremName(CircleTheorem theorem)
{
    return theorems[static_cast<int>(theorem) - 1].name;
}

int CircleDiagram::x() const
{
    switch (theorem) {
    case CircleTheorem::AngleAtCentre: return 2 * (180 - given);
    case CircleTheorem::Semicircle: return 90 - given;
    default: return given;
    }
}

Node CircleDiagram::figure(bool worked) const
{
    Figure drawing(222, 2 * radius);
    drawing.circle(centre, radius, Ink::Tint, markPen);
    theorems[static_cast<int>(theorem) - 1].draw(drawing, *this, worked);
    return atLeast({228, 198}, drawing);
}

} // namespace mp
