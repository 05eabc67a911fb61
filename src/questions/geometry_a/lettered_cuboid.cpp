#include "questions/geometry_a/lettered_cuboid.h"

#include "questions/geometry_a/triangles.h"
#include "sheet/solids.h"
#include "sheet/text.h"

namespace mp {
namespace {

// Round the top from the front left, then round the base: each corner of the solid, and where its letter has room.
constexpr struct {
    int corner;
    Point way;
} places[] = {{3, {-1, 0.3}},  {2, {-0.3, 1}},  {6, {1, 1}},    {7, {-0.5, 1}},
              {0, {-1, -0.8}}, {1, {-0.3, -1}}, {5, {1, -0.1}}, {4, {-1, 0.4}}};

// Keeps the edges in their order of size, but brings them nearer, so that no face is a sliver.
double drawn(const LetteredCuboid::Edge& edge)
{
    return std::pow(edge.length, 0.6);
}

} // namespace

Node LetteredCuboid::figure(Point size, Showing showing) const
{
    const Polyhedron solid = cuboid(drawn(width), drawn(height), drawn(depth));
    // Only the diagonal from the back left stands well clear of the edges, so the letters are turned to put it there.
    const auto place = [this](char letter) { return places[(letter >= 'E' ? 4 : 0) + (letter - from + 7) % 4]; };
    const auto at = [&](char letter) { return solid.at(place(letter).corner); };
    const Point top = at(from);
    const Point under = at(foot());
    const Point end = at(to());

    Figure drawing(size.x, size.y);
    drawSolid(drawing, solid);
    if (showing != Showing::Diagonal) {
        drawing.line({top, under, end}, {Ink::Accent, 2});
        drawing.rightAngle(top, under, end);
    }
    drawing.line({top, end}, {Ink::Accent, 2.6});
    if (showing == Showing::Angle) {
        // The angle is narrow as it is seen, so its arc stands well away from the corner.
        const double radius = 0.3 * length(under - end);
        drawing.sector(end, radius, direction(top - end), direction(under - end), Ink::Shade, {Ink::Accent, 1.6});
    }
    for (char letter = 'A'; letter <= 'H'; ++letter)
        drawing.label(at(letter), text(std::string(1, letter)), place(letter).way);

    drawing.side(solid.at(0), solid.at(1), inCentimetres(width.length, width.name));
    drawing.side(solid.at(1), solid.at(5), inCentimetres(depth.length, depth.name));
    drawing.side(solid.at(3), solid.at(0), inCentimetres(height.length, height.name));
    return notToScale(drawing);
}

} // namespace mp
