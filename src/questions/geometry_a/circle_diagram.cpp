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
    // The circle runs through the middle of this angle, so the label keeps to the wedge between the outer arm and
    // the circle, whose tangent at the corner turns clockwise from the radius. That wedge widens away from the
    // corner, and reaches nowhere near another angle's arc.
    const double wedge = (heading + direction(corner - centre) - 90) / 2;
    figure.label(corner + polar(20, wedge), std::move(label), polar(1, wedge));
}

// Every diagram is drawn from its own angles: an angle at the circumference is half the arc that it stands on,
// so the points on the rim follow from the given angles alone. Only an angle too narrow to hold its label is drawn
// wider, and then the diagram says that it is not to scale.
double drawn(int angle, const CircleDiagram& diagram)
{
    return std::clamp(angle, diagram.narrowest(), diagram.widest());
}

void drawSameSegment(Figure& figure, const CircleDiagram& diagram, bool worked)
{
    const double given = drawn(diagram.given, diagram);
    // The chord stands on the bottom of the circle; both angles sit on the far arc, one on each side of it.
    const double spread = 0.4 * (180 - given);
    const Point a = rim(270 - given), b = rim(270 + given), p = rim(90 + spread), q = rim(90 - spread);
    figure.line({a, p, b, q, a}).angle(a, p, b, angleLabel(diagram.given, "angle1")).shadedAngle(a, q, b, "x");
    if (worked)
        figure.line({a, b}, hiddenPen);
}

void drawAngleAtCentre(Figure& figure, const CircleDiagram& diagram, bool worked)
{
    // The given angle stands on the short arc at the bottom, which the centre sees at twice its size; x is the
    // reflex angle at the centre, on the side of the given angle. The given angle keeps to the left or the top, so
    // that its label, which lies towards the bottom of the circle, stays clear of the label of x above the centre.
    // A chord runs through the centre from the point opposite either end of the arc, so the vertex keeps 50° or
    // more round the rim from both, and the chords stay clear of the arc of x and of the labels by the centre. A
    // narrow angle's vertex stands at the left, past the point opposite B; from 55° there is room near the top,
    // between the two, where the labels of the given angle and of x no longer have to share the upright through O.
    const double given = drawn(diagram.given, diagram);
    const double vertex = given < 55 ? std::max(180.0, given + 140) : given + 40;
    const Point a = rim(270 - given), b = rim(270 + given), p = rim(vertex);
    figure.line({a, p, b}).line({a, centre, b}).angle(a, p, b, angleLabel(diagram.given, "angle2"));
    figure.shadedAngle(b, centre, a, "x").dot(centre).label(centre, text("O"), {0, -1});
    if (worked) {
        // A point on the short arc makes a cyclic quadrilateral with the given angle.
        const Point q = rim(270);
        figure.line({a, q, b}, hiddenPen).angle(b, q, a, "y");
    }
}

void drawCyclicQuadrilateral(Figure& figure, const CircleDiagram& diagram, bool worked)
{
    // The angle at A stands on the arc BCD, and the angle at B on the arc CDA; the arc CD they share is kept short
    // enough for both.
    const double atA = drawn(diagram.given, diagram), atB = drawn(diagram.spare, diagram);
    const double shared = std::min({atA, atB, 82.0});
    const double c0 = 83 - shared / 2, d0 = 83 + shared / 2;
    const Point c = rim(c0), d = rim(d0), b = rim(c0 - (2 * atA - shared)), a = rim(d0 + (2 * atB - shared));
    drawExteriorAngle(figure.line({c, d, a, b, c}), d, c, b, angleLabel(diagram.given, "angle3"));
    figure.angle(c, b, a, angleLabel(diagram.spare, "angle4")).shadedAngle(b, a, d, "x");
    if (worked)
        figure.angle(d, c, b, "y");
}

void drawAlternateSegment(Figure& figure, const CircleDiagram& diagram, bool)
{
    // The chord cuts off an arc of twice the given angle; the angle in the other segment sits in the middle of it.
    const double given = drawn(diagram.given, diagram);
    const Point touch = rim(270), b = rim(270 + 2 * given), p = rim(90 + given);
    const Point along{1.15 * radius, 0};
    figure.line({touch - along, touch + along}).line({touch, b, p, touch});
    figure.angle(touch + along, touch, b, angleLabel(diagram.given, "angle5")).shadedAngle(touch, p, b, "x");
}

void drawSemicircle(Figure& figure, const CircleDiagram& diagram, bool worked)
{
    const Point a = rim(190), b = rim(10), p = rim(10 + 2 * drawn(diagram.given, diagram));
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

int CircleDiagram::narrowest() const
{
    switch (theorem) {
    // From the centre, the chords of a narrow angle at the top would run through the reflex angle's label.
    case CircleTheorem::AngleAtCentre: return 30;
    // A narrow angle of the quadrilateral squeezes three of its corners into a sliver of the rim.
    case CircleTheorem::CyclicQuadrilateral: return 55;
    // The segment cut off by the chord of a narrower angle has no room for its label.
    case CircleTheorem::AlternateSegment: return 62;
    default: return 24;
    }
}

int CircleDiagram::widest() const
{
    switch (theorem) {
    // In a semicircle x is what the given angle leaves of 90°, and it needs room for its own label.
    case CircleTheorem::Semicircle: return 90 - 24;
    // A wide angle stands on a chord that is nearly a diameter, which leaves its two vertices no room.
    case CircleTheorem::SameSegment: return 66;
    default: return 85;
    }
}

bool CircleDiagram::toScale() const
{
    const auto fits = [this](int angle) { return angle >= narrowest() && angle <= widest(); };
    return fits(given) && (theorem != CircleTheorem::CyclicQuadrilateral || fits(spare));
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
