/*
 * Holds the facts, solids, nets and flat views of a few simple shapes, all built from the same few
 * measurements so that the pictures of one solid agree. Nets are lists of outlines in the solid's
 * own units, which the figure functions then draw at the size asked for. The numbers and enums
 * that select a shape count from 1 and are not checked against the tables.
 */
#include "questions/geometry_a/named_solids.h"

#include <numeric>

namespace mp {
namespace {

using Outline = std::vector<Point>;

// The prism has equilateral ends of side 4, and the pyramid is as wide and as high.
constexpr double triangleHeight = 2 * std::numbers::sqrt3;
constexpr double prismLength = 8;

// The corners run anticlockwise from the one given, so the right of each side is outside the
// rectangle. The pyramid's net relies on this.
Outline rectangle(Point corner, double width, double height)
{
    return {corner, corner + Point{width, 0}, corner + Point{width, height}, corner + Point{0, height}};
}

// On the right of the side that it stands on.
Outline triangleOn(Point from, Point to, double height)
{
    return {from, to, midpoint(from, to) - perpendicular(unit(to - from)) * height};
}

// The three sides are stacked from 0 to 12, and the triangles stand on the short ends of the
// middle one. The order of each triangle's two points matters: reversed, it would fold inwards
// over the rectangle.
std::vector<Outline> prismNet()
{
    return {rectangle({0, 8}, prismLength, 4), rectangle({0, 4}, prismLength, 4), rectangle({0, 0}, prismLength, 4),
            triangleOn({0, 8}, {0, 4}, triangleHeight), triangleOn({prismLength, 4}, {prismLength, 8}, triangleHeight)};
}

std::vector<Outline> cylinderNet()
{
    const auto [radius, height] = cylinderRim;
    // The curved surface unrolls to a width of one circumference, about 12.6 for the radius 2. The
    // circles' centres lie one radius beyond its long edges, so that they just touch it.
    const double round = 2 * pi * radius;
    return {rectangle({0, 0}, round, height), arcPoints({round / 2, height + radius}, radius, 0, 360),
            arcPoints({round / 2, -radius}, radius, 0, 360)};
}

std::vector<Outline> cubeNet()
{
    std::vector<Outline> faces;
    // Four squares in a row, with one below and one above the second.
    for (const Point corner : Outline{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 0}, {1, 2}})
        faces.push_back(rectangle(corner, 1, 1));
    return faces;
}

std::vector<Outline> pyramidNet()
{
    const Outline base = rectangle({0, 0}, 4, 4);
    std::vector<Outline> faces{base};
    // The triangles need the slant height of the faces, not the height of the pyramid: from half
    // the base, 2, and the height, about 3.46, it comes to 4.
    for (int side = 0; side < 4; ++side)
        faces.push_back(triangleOn(base[side], base[(side + 1) % 4], std::hypot(2, triangleHeight)));
    return faces;
}

} // namespace

const char* curvedSolidName(int number)
{
    constexpr const char* names[] = {"Cone", "Cylinder", "Sphere"};
    return names[number - 1];
}

Figure curvedSolid(int number, double size)
{
    Figure figure(size, size);
    if (number == 3)
        drawSphere(figure, 1);
    else
        (number == 1 ? drawCone : drawCylinder)(figure, cylinderRim.x, cylinderRim.y, {});
    return figure;
}

const SolidFacts& factsOf(CountedSolid solid)
{
    // Built on the first call and kept, so the references returned stay valid. The entries follow
    // the order of CountedSolid, and no entry uses net 3, the cube.
    static const SolidFacts facts[] = {
        {"triangular prism", 6, 9, 5, 1, prism({{0, 0}, {4, 0}, {2, triangleHeight}}, prismLength)},
        {"cylinder", 0, 2, 3, 2},
        {"square based pyramid", 5, 8, 5, 4, pyramid(4, triangleHeight, 4)},
    };
    return facts[static_cast<int>(solid) - 1];
}

Figure solidFigure(CountedSolid solid, double size)
{
    // The cylinder has no polyhedron to draw, so it has to leave before the body is used.
    if (solid == CountedSolid::Cylinder)
        return curvedSolid(2, size);
    Figure figure(size, size);
    drawSolid(figure, factsOf(solid).body);
    return figure;
}

Figure netFigure(int number, double size, bool facesNumbered)
{
    // The table holds functions rather than nets, so only the net asked for is built.
    constexpr std::vector<Outline> (*nets[])() = {prismNet, cylinderNet, cubeNet, pyramidNet};
    Figure figure(size, size);
    // Faces are numbered from 1 in the order in which the net lists them. A number sits at the
    // mean of its face's corners.
    for (int count = 0; const Outline& face : nets[number - 1]()) {
        figure.polygon(face);
        if (facesNumbered)
            figure.label(std::accumulate(face.begin(), face.end(), Point{}) * (1.0 / face.size()),
                         Node(++count).bold().inked(Ink::Accent));
    }
    return figure;
}

Figure viewFigure(SolidView view, double size)
{
    // Every view has the same scale, at which the prism's length is the size given.
    const double height = view == SolidView::CrossedSquare     ? 4
                          : view == SolidView::RidgedRectangle ? prismLength
                                                               : triangleHeight;
    // At a size of 160, the square is 80 high, the triangle about 69 and the ridged rectangle the
    // full 160.
    Figure figure(size, size * height / prismLength);
    switch (view) {
    // The square with its diagonals is the pyramid from above, and the ridged rectangle is the
    // prism from above, with its top edge along the middle. The triangle fits the prism's end and
    // the pyramid's side alike, as both are 4 wide and equally high.
    case SolidView::CrossedSquare:
        return figure.polygon(rectangle({}, 4, height)).line({{0, 0}, {4, 4}}).line({{0, 4}, {4, 0}});
    case SolidView::RidgedRectangle: return figure.polygon(rectangle({}, 4, height)).line({{2, 0}, {2, height}});
    case SolidView::Triangle: return figure.polygon({{0, 0}, {4, 0}, {2, height}});
    default: return figure.polygon(rectangle({}, prismLength, height));
    }
}

} // namespace mp
