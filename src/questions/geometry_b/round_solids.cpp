/*
 * Draws the values and the labelled figures of a cone, a sphere and a pyramid. The cone's slant
 * height and perpendicular height are drawn independently and do not fit one cone, so a question
 * takes one of them as given and gets the other from slantByPythagoras or heightByPythagoras
 * before it calls coneFigure. drawValues has to run before the figures and the Pythagoras methods,
 * as they all read its fields.
 */
#include "questions/geometry_b/round_solids.h"

#include "questions/geometry_b/measure_question.h"
#include "sheet/solids.h"
#include "sheet/stem.h"

#include <cmath>

namespace mp {

double RoundSolids::slantByPythagoras() const
{
    // Rounded to one decimal place for the label: diameter 6 and height 3 give the root of 18,
    // about 4.24, shown as 4.2.
    return std::round(10 * std::hypot(U3qu6d / 2.0, U3qu6e)) / 10;
}

double RoundSolids::heightByPythagoras() const
{
    const double radius = U3qu6d / 2.0;
    // The root needs a slant longer than the radius. The drawn ranges ensure it, as the slant is
    // at least 7 and the radius at most 3; those two give the root of 40, shown as 6.3.
    return std::round(10 * std::sqrt(U3qu6c * U3qu6c - radius * radius)) / 10;
}

Figure RoundSolids::coneFigure(double slant, double height) const
{
    // One shape for every draw, as the flattest would hide its height.
    constexpr double radius = 2, drawnHeight = 3.2;
    const Point apex{0, drawnHeight};
    Figure figure(210, 125);
    drawCone(figure, radius, drawnHeight);
    figure.line({{-radius, 0}, {radius, 0}}, markPen)
        .line({{0, 0}, apex}, hiddenPen)
        .rightAngle({radius, 0}, {}, apex)
        .label(Point{-radius / 2, 0}, namedLength("diameter", 4, U3qu6d), {0, -1})
        .side({radius, 0}, apex, text("slant {}", lengthLabel(3, slant)))
        .line({apex, {-radius - 0.8, drawnHeight}}, hiddenPen)
        .dimension({-radius - 0.5, drawnHeight}, {-radius - 0.5, 0}, text("height {}", lengthLabel(5, height)));
    return figure;
}

Figure RoundSolids::sphereFigure() const
{
    const double radius = U3qu6f;
    Figure figure(210, 125);
    drawSphere(figure, radius);
    return figure.line({{0, 0}, {radius, 0}}, markPen)
        .dot({0, 0})
        .label({radius, 0}, namedLength("radius", 6, U3qu6f), {1, 0});
}

Figure RoundSolids::pyramidFigure() const
{
    // The drawn pyramid has fixed proportions, and only its labels carry the question's values.
    // Corner 4 is the apex, and middle is the centre of the 4 by 3 base, where the dashed height
    // lands.
    const Polyhedron solid = pyramid(4, 5, 3);
    Figure figure(210, 125);
    drawSolid(figure, solid);
    const Point3 middle{2, 0, 1.5};
    const Point foot = projected(middle);
    const Point apex = solid.at(4);
    figure.line({foot, apex}, hiddenPen).dot(foot);
    const Node baseArea = text("Base area {}", Stem{"value"}(7, text("{}cm^2", U3qu6g)));
    // The height is measured beside the pyramid, level with its apex and with the foot of the dashed height.
    const double beside = solid.at(2).x + 0.4;
    return figure.label(solid.at(1) + Point{0.3, 0}, baseArea, {1, 0})
        .line({apex, {beside + 0.2, apex.y}}, hiddenPen)
        .line({foot, {beside + 0.2, foot.y}}, hiddenPen)
        .dimension({beside, foot.y}, {beside, apex.y}, namedLength("height", 8, U3qu6h));
}

void RoundSolids::drawValues(bool withPyramid)
{
    U3qu6c = randomInRange({7, 9});
    U3qu6d = randomInRange({4, 6});
    U3qu6e = randomInRange({2, 3});
    U3qu6f = randomInRange({2, 6});
    // Without the pyramid its two fields are left unset, so pyramidFigure may be called only after
    // a draw that includes it.
    if (withPyramid) {
        U3qu6g = randomInRange({2, 9});
        U3qu6h = randomInRange({10, 19});
    }
}

} // namespace mp
