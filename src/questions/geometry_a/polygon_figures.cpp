#include "questions/geometry_a/polygon_figures.h"

#include "questions/geometry_a/angle_marks.h"
#include "sheet/arrange.h"

#include <algorithm>
#include <numeric>

namespace mp {

std::vector<Point> cornersWithAngles(const std::vector<double>& interiorAngles)
{
    // Every side touches one circle, so the polygon closes whatever its angles are.
    std::vector<Point> corners;
    double facing = -90;
    for (const double interior : interiorAngles) {
        const double turn = 180 - interior;
        corners.push_back(polar(1 / cosDegrees(turn / 2), facing + turn / 2));
        facing += turn;
    }
    return corners;
}

std::vector<Point> regularCorners(int sides)
{
    return cornersWithAngles(std::vector<double>(sides, regularInteriorAngle(sides)));
}

void cutIntoTriangles(Figure& figure, const std::vector<Point>& corners)
{
    for (std::size_t i = 2; i + 1 < corners.size(); ++i)
        figure.line({corners[0], corners[i]}, hiddenPen);
}

int PolygonWithMissingAngle::missing() const
{
    return interiorAngleSum(sides()) - std::accumulate(given.begin(), given.end(), 0);
}

Node PolygonWithMissingAngle::figure() const
{
    // A corner that is nearly straight is drawn sharper, or it would not be seen as a corner.
    const double drawnMissing = std::min(missing(), 160);
    std::vector<double> angles;
    for (const int angle : given)
        angles.push_back(angle + (missing() - drawnMissing) / given.size());
    angles.push_back(drawnMissing);

    const std::vector<Point> corners = cornersWithAngles(angles);
    const auto corner = [&](int i) { return corners[(i + sides()) % sides()]; };
    Figure drawing(250, 196);
    drawing.polygon(corners);
    for (int i = 0; i < sides() - 1; ++i)
        drawing.angle(corner(i + 1), corner(i), corner(i - 1),
                      angleLabel(given[i], "value" + std::to_string(firstField + i)));
    return notToScale(atLeast({0, 212}, drawing.shadedAngle(corner(0), corner(-1), corner(-2), "x")));
}

Figure exteriorAngleFigure(double interior, Node interiorLabel, Node exteriorLabel)
{
    const double turn = legibleAngle(180 - interior, 30);
    const Point corner{0, 0}, before{-1, 0}, beyond{0.95, 0}, after = polar(0.9, turn);
    // The neighbouring sides break off, since the rest of the polygon is not known.
    const Point start = before + polar(0.4, 180 - turn), end = after + polar(0.4, 2 * turn);
    Figure figure(380, 190);
    figure.polygon({start, before, corner, after, end}, Ink::Tint, noPen).line({start, before, corner, after, end});
    figure.line({corner, beyond}, hiddenPen).angle(after, corner, before, std::move(interiorLabel));
    return figure.shadedAngle(beyond, corner, after, std::move(exteriorLabel));
}

Figure regularExteriorAngleFigure(int sides, Node interiorLabel, Node exteriorLabel)
{
    // From ten sides the exterior angle is too narrow to hold its label nearer its arc than the next corner, so
    // only the corner and the sides beside it are drawn, as for part of a polygon.
    if (sides >= 10)
        return exteriorAngleFigure(180 - 360.0 / sides, std::move(interiorLabel), std::move(exteriorLabel));
    // The corners stand on a level side that ends at the first of them, so that side is drawn on to the right.
    const std::vector<Point> corners = regularCorners(sides);
    const Point corner = corners.front(), before = corners.back(), after = corners[1];
    const Point beyond{corner.x + 0.8, corner.y};
    Figure figure(330, 200);
    figure.polygon(corners).line({corner, beyond}, hiddenPen).angle(after, corner, before, std::move(interiorLabel));
    return figure.shadedAngle(beyond, corner, after, std::move(exteriorLabel));
}

} // namespace mp
