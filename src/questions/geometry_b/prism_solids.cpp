#include "questions/geometry_b/prism_solids.h"

#include "questions/geometry_b/measure_question.h"
#include "sheet/solids.h"

#include <array>

namespace mp {
namespace {

struct Triangle {
    int height, base, slope;
};

// Half of each base makes a right-angled triangle with the height and the slope.
constexpr std::array<Triangle, 3> triangles{{{3, 8, 5}, {6, 16, 10}, {5, 24, 13}}};

Node letter(const char* face)
{
    return text("*{}*", face).inked(Ink::Accent);
}

} // namespace

int PrismSolids::triangleHeight() const
{
    return triangles.at(U3fqu13d - 1).height;
}

int PrismSolids::triangleBase() const
{
    return triangles.at(U3fqu13d - 1).base;
}

int PrismSolids::triangleSlope() const
{
    return triangles.at(U3fqu13d - 1).slope;
}

Figure PrismSolids::cuboidFigure(bool lettered) const
{
    // The front is a by b, the right-hand side a by c and the top b by c.
    const double height = U3fqu13a, width = U3fqu13b, depth = U3fqu13c;
    Figure figure(210, 125);
    const Polyhedron box = cuboid(width, height, depth);
    drawSolid(figure, box);
    figure.side(box.at(3), box.at(0), lengthLabel(1, U3fqu13a))
        .side(box.at(0), box.at(1), lengthLabel(2, U3fqu13b))
        .side(box.at(1), box.at(5), lengthLabel(3, U3fqu13c));
    // The back edge of the base shows through the side face, so B stands between that edge and the face's top.
    const Point sideTop = projected({width, height, 0.75 * depth});
    const double backEdge = projected({width, 0, depth}).y;
    if (lettered)
        figure.label(projected({width / 2, height / 2, 0}), letter("A"), {0.1, 0})
            .label({sideTop.x, (sideTop.y + backEdge) / 2}, letter("B"))
            .label(projected({width * 0.7, height, depth / 2}), letter("C"), {0.1, 0});
    return figure;
}

Figure PrismSolids::prismFigure(bool lettered) const
{
    // One shape for every triangle, as the flattest would hide its height.
    constexpr double base = 4, height = 2.6, depth = 3.6;
    const Polyhedron solid = prism({{0, 0}, {base, 0}, {base / 2, height}}, depth);
    Figure figure(210, 125);
    drawSolid(figure, solid);
    const Point foot{base / 2, 0};
    const Point apex{base / 2, height};
    figure.line({foot, apex}, hiddenPen)
        .rightAngle({0, 0}, foot, apex) // on the left, leaving the right of the height for its length
        .lengthInside(foot, apex, lengthLabel(4, triangleHeight()), {1, 0})
        .side(solid.at(0), solid.at(1), lengthLabel(5, triangleBase()))
        .side(solid.at(1), solid.at(4), lengthLabel(6, U3fqu13g))
        .side(solid.at(2), solid.at(0), lengthLabel(7, triangleSlope()));
    if (lettered)
        // The base lies wholly behind the front and the right-hand sloping face, so its letter stands off the solid.
        figure.label({2.9, 0.45}, letter("A"), {0.1, 0})
            .hiddenFace(projected({0.8, 0, 1}), {-0.4, -0.55}, letter("B"))
            .label(midpoint(midpoint(solid.at(1), solid.at(5)), midpoint(solid.at(2), solid.at(4))), letter("C"));
    return figure;
}

Figure PrismSolids::cylinderFigure(bool lettered) const
{
    const double radius = U3fqu13h / 2.0, height = U3fqu13i;
    Figure figure(210, 125);
    drawCylinder(figure, radius, height);
    figure.line({{-radius, height}, {radius, height}}, markPen)
        .dot({0, height})
        .label({0, height}, namedLength("diameter", 8, U3fqu13h), {0, 1})
        .dimension({radius, 0}, {radius, height}, lengthLabel(9, U3fqu13i));
    if (lettered) {
        // The top is too thin to hold its letter beside the diameter, and the base lies behind the curved face.
        const double clear = 0.1 * height;
        figure.label({0, height * 0.6}, letter("B"))
            .pointedFace(levelPoint({0, height}, radius * 0.6, 240), {-radius - clear, height - 0.12 * radius},
                         letter("A"))
            .hiddenFace(levelPoint({}, radius * 0.5, 120), {-radius - clear, -0.3 * radius - clear * 0.5}, letter("A"));
    }
    return figure;
}

void PrismSolids::drawValues()
{
    U3fqu13a = randomInRange({2, 4});
    U3fqu13b = randomInRange({5, 9});
    U3fqu13c = randomInRange({7, 9});
    U3fqu13d = randomInRange({1, 3});
    U3fqu13g = randomInRange({11, 25});
    U3fqu13h = randomInRange({2, 6});
    U3fqu13i = randomInRange({5, 10});
}

} // namespace mp
