/*
 * Draws solids in a slanted parallel view, where z runs away from the reader and shifts a point up
 * and to the right. A Polyhedron is reduced to the faces turned towards the reader, which are
 * filled from back to front; its edges are then split wherever they may pass behind a face, and
 * each stretch gets the visible or the hidden pen. Which way a face is turned depends on the order
 * of its corners. Round solids take a simpler path: flattened circles joined into an outline, with
 * the far arcs drawn in hiddenPen.
 */
#include "sheet/solids.h"

#include <algorithm>

namespace mp {
namespace {

// How far a step away from the reader moves a point in the figure.
constexpr Point recede{0.5, 0.35};
// The height of a level circle over its width.
constexpr double flattening = 0.3;
// Serves for areas, depths and shares of an edge alike, to absorb rounding.
constexpr double tolerance = 1e-6;

double cross(Point a, Point b)
{
    return dot(perpendicular(a), b);
}

// A face that is turned towards the reader.
struct Face {
    std::vector<Point> outline;
    Point3 centre;
    Point3 normal;

    // The z of the point of its plane that is seen at that place.
    double depthAt(Point place) const
    {
        // Points seen at one place have the form (place - recede * z, z). Putting that into the
        // plane's equation through centre and solving for z gives this quotient. The divisor
        // cannot be zero for faces from facesInView, which keeps only those where it is below
        // -tolerance.
        const Point slope{normal.x, normal.y};
        return (dot(slope, Point{centre.x, centre.y} - place) + normal.z * centre.z) / (normal.z - dot(slope, recede));
    }

    bool surrounds(Point place) const
    {
        // Counts the outline's edges that pass on one side of the place; an odd number means
        // inside. Comparing with > at both ends counts a corner level with the place once, not
        // twice, where the outline passes through it.
        bool inside = false;
        for (Point from = outline.back(); const Point to : outline) {
            if ((from.y > place.y) != (to.y > place.y) && (cross(to - from, place - from) > 0) == (to.y > from.y))
                inside = !inside;
            from = to;
        }
        return inside;
    }
};

// From the back to the front, which is the order to paint them in.
std::vector<Face> facesInView(const Polyhedron& solid)
{
    std::vector<Face> faces;
    for (const std::vector<int>& corners : solid.faces) {
        Face face;
        const double share = 1.0 / corners.size();
        for (Point3 a = solid.corners[corners.back()]; const int corner : corners) {
            const Point3 b = solid.corners[corner];
            face.outline.push_back(projected(b));
            face.centre = {face.centre.x + b.x * share, face.centre.y + b.y * share, face.centre.z + b.z * share};
            // Summing over all the edges, including the closing one from the last corner, gives a
            // normal twice as long as the face's area. It points towards the reader for a front
            // face whose corners run anticlockwise: one of 2 by 1 gets z = -4.
            face.normal = {face.normal.x + a.z * b.y - a.y * b.z, face.normal.y + a.x * b.z - a.z * b.x,
                           face.normal.z + a.y * b.x - a.x * b.y};
            a = b;
        }
        // Compares the normal with the line of sight, which runs along (-recede, 1). Faces seen
        // edge-on are dropped as well.
        if (dot({face.normal.x, face.normal.y}, recede) - face.normal.z > tolerance)
            faces.push_back(std::move(face));
    }
    std::ranges::sort(faces, {}, [](const Face& face) {
        return std::pair{-face.centre.z, dot({face.centre.x, face.centre.y}, recede)};
    });
    return faces;
}

// The shares of the way along an edge at which it may pass behind a face or come out again, with both its ends.
std::vector<double> cuts(Point start, Point step, const std::vector<Face>& faces)
{
    std::vector<double> shares{0, 1};
    for (const Face& face : faces)
        for (Point from = face.outline.back(); const Point to : face.outline) {
            // The crossing is with the whole straight line through the outline's edge, so some
            // cuts lie where nothing changes. They do no harm, as drawEdge joins equal stretches
            // again. Parallel lines are skipped, since turn is the divisor.
            const double turn = cross(step, to - from);
            if (std::abs(turn) > tolerance)
                if (const double share = cross(from - start, to - from) / turn; share > 0.001 && share < 0.999)
                    shares.push_back(share);
            from = to;
        }
    std::ranges::sort(shares);
    shares.erase(std::ranges::unique(shares, [](double a, double b) { return b - a < tolerance; }).begin(),
                 shares.end());
    return shares;
}

void drawEdge(Figure& figure, Point3 from, Point3 to, const std::vector<Face>& faces, Pen pen, Pen hidden)
{
    const Point start = projected(from);
    const Point step = projected(to) - start;
    const std::vector<double> shares = cuts(start, step, faces);
    const auto isHiddenAfter = [&](std::size_t cut) {
        // Visibility can change only at a cut, so the middle of a stretch speaks for all of it.
        // The tolerance keeps an edge from being hidden by the faces it belongs to.
        const double share = (shares[cut] + shares[cut + 1]) / 2;
        const Point place = start + step * share;
        return std::ranges::any_of(faces, [&](const Face& face) {
            return face.surrounds(place) && face.depthAt(place) < std::lerp(from.z, to.z, share) - tolerance;
        });
    };
    for (std::size_t first = 0, last = 1; last < shares.size(); ++last) {
        const bool isHidden = isHiddenAfter(first);
        // Stretches of the same kind are joined, so that dashes run on without a break. With cuts
        // 0, 0.4, 0.7 and 1 and the first two stretches hidden, one hidden line runs to 0.7 and a
        // visible one follows. The size check comes first because isHiddenAfter reads the cut
        // after the one it is given.
        if (last + 1 < shares.size() && isHiddenAfter(last) == isHidden)
            continue;
        figure.line({start + step * shares[first], start + step * shares[last]}, isHidden ? hidden : pen);
        first = last;
    }
}

} // namespace

Point projected(Point3 point)
{
    return Point{point.x, point.y} + recede * point.z;
}

std::vector<std::pair<int, int>> Polyhedron::edges() const
{
    // The two faces that meet at an edge run along it in opposite directions.
    std::vector<std::pair<int, int>> found;
    for (const std::vector<int>& face : faces)
        for (int from = face.back(); const int to : face) {
            if (from < to)
                found.emplace_back(from, to);
            from = to;
        }
    return found;
}

Polyhedron prism(const std::vector<Point>& front, double depth)
{
    Polyhedron solid{{}, {{}, {}}};
    for (const double z : {0.0, depth})
        for (const Point corner : front)
            solid.corners.push_back({corner.x, corner.y, z});
    const int count = static_cast<int>(front.size());
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        solid.faces[0].push_back(i);
        // The back runs the other way round, so that it faces outwards: for four corners it is 7,
        // 6, 5, 4, and the first side is 0, 4, 5, 1. The front must be given anticlockwise for the
        // faces to be turned outwards.
        solid.faces[1].push_back(2 * count - 1 - i);
        solid.faces.push_back({i, i + count, next + count, next});
    }
    return solid;
}

Polyhedron cuboid(double width, double height, double depth)
{
    return prism({{0, 0}, {width, 0}, {width, height}, {0, height}}, depth);
}

Polyhedron pyramid(double width, double height, double depth)
{
    return {{{0, 0, 0}, {width, 0, 0}, {width, 0, depth}, {0, 0, depth}, {width / 2, height, depth / 2}},
            {{3, 2, 1, 0}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}};
}

void drawSolid(Figure& figure, const Polyhedron& solid, Pen pen, Pen hidden)
{
    const std::vector<Face> faces = facesInView(solid);
    // The fills go in before any edge, as they would otherwise cover the lines.
    for (const Face& face : faces)
        figure.polygon(face.outline, Ink::Tint, noPen);
    for (const auto& [from, to] : solid.edges())
        drawEdge(figure, solid.corners[from], solid.corners[to], faces, pen, hidden);
}

std::vector<Point> levelArc(Point centre, double radius, double from, double to)
{
    // The arc is taken at radius 100 and scaled, so its number of points does not depend on the
    // radius. At radius 50, 90 degrees lands 15 above the centre.
    std::vector<Point> points = arcPoints({}, 100, from, to);
    for (Point& point : points)
        point = centre + Point{point.x, point.y * flattening} * (radius / 100);
    return points;
}

Point levelPoint(Point centre, double radius, double degrees)
{
    const double angle = toRadians(degrees);
    return centre + Point{std::cos(angle), std::sin(angle) * flattening} * radius;
}

void drawCylinder(Figure& figure, double radius, double height, Point at)
{
    const Point top = at + Point{0, height};
    // The outline runs along the near half of the base from left to right, then back over the far
    // half of the top; closing it draws the left side.
    std::vector<Point> outline = levelArc(at, radius, 180, 360);
    std::ranges::copy(levelArc(top, radius, 0, 180), std::back_inserter(outline));
    figure.polygon(outline).line(levelArc(top, radius, 180, 360)).line(levelArc(at, radius, 0, 180), hiddenPen);
}

void drawCone(Figure& figure, double radius, double height, Point at)
{
    // The sloping sides touch the base a little behind its widest points.
    const double touch = toDegrees(std::asin(std::min(1.0, flattening * radius / height)));
    std::vector<Point> outline = levelArc(at, radius, 180 - touch, 360 + touch);
    outline.push_back(at + Point{0, height});
    figure.polygon(outline).line(levelArc(at, radius, touch, 180 - touch), hiddenPen);
}

void drawFrustum(Figure& figure, double radius, double height, double cut, Point at)
{
    const Point top = at + Point{0, cut};
    const Point apex = at + Point{0, height};
    // By similar triangles: radius 60, height 90 and a cut at 30 leave a top of radius 40. Here
    // height is that of the whole cone, whose missing tip is added below in hidden lines.
    const double topRadius = radius * (height - cut) / height;
    std::vector<Point> outline = levelArc(at, radius, 180, 360);
    std::ranges::copy(levelArc(top, topRadius, 0, 180), std::back_inserter(outline));
    figure.polygon(outline).line(levelArc(top, topRadius, 180, 360)).line(levelArc(at, radius, 0, 180), hiddenPen);
    figure.line({top - Point{topRadius, 0}, apex, top + Point{topRadius, 0}}, hiddenPen);
}

void drawSphere(Figure& figure, double radius, Point at)
{
    figure.circle(at, radius).line(levelArc(at, radius, 180, 360), markPen);
    figure.line(levelArc(at, radius, 0, 180), hiddenPen);
}

} // namespace mp
