#include "sheet/label_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace mp {
namespace {

// The shortest stroke that reads as an arm of an angle: an arc, a curve, an arrowhead or the mark of a right angle
// is drawn in shorter ones.
constexpr double shortestArm = 15;
// A line that turns by less goes straight on.
constexpr double leastTurn = 8;
// Ends nearer than this meet.
constexpr double meeting = 1.5;

std::string at(Point point)
{
    return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) + ")";
}

double distanceTo(const Rect& area, Point point)
{
    return length({std::max({area.x - point.x, 0.0, point.x - area.right()}),
                   std::max({area.y - point.y, 0.0, point.y - area.bottom()})});
}

// The side of the line through a and b on which c lies, by its sign.
double side(Point a, Point b, Point c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double distanceToStroke(Point point, Point from, Point to)
{
    const Point step = to - from;
    const double along = std::clamp(dot(point - from, step) / std::max(dot(step, step), 1e-12), 0.0, 1.0);
    return length(point - (from + step * along));
}

// Whether the direction lies inside the angle between two neighbouring arms that is less than a straight angle.
bool withinAnArm(const std::vector<double>& arms, double way)
{
    if (arms.size() < 2)
        return false;
    std::vector<double> sorted;
    for (const double arm : arms)
        sorted.push_back(std::fmod(arm + 720, 360));
    std::ranges::sort(sorted);
    const double turned = std::fmod(way + 720, 360);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const double start = sorted[i];
        const double end = i + 1 < sorted.size() ? sorted[i + 1] : sorted.front() + 360;
        const double into = std::fmod(turned - start + 360, 360);
        if (into > 0 && into < end - start)
            return end - start < 179.5;
    }
    return false;
}

} // namespace

namespace {

// The first stroke of the shape that the stroke from one point to the other crosses.
std::optional<std::pair<Point, Point>> crossing(Point from, Point to, const Shape& shape)
{
    const auto cross = [&](Point a, Point b) {
        return side(from, to, a) * side(from, to, b) < 0 && side(a, b, from) * side(a, b, to) < 0;
    };
    for (std::size_t i = 1; i < shape.points.size(); ++i)
        if (cross(shape.points[i - 1], shape.points[i]))
            return std::pair{shape.points[i - 1], shape.points[i]};
    if (shape.closed && shape.points.size() > 2 && cross(shape.points.back(), shape.points.front()))
        return std::pair{shape.points.back(), shape.points.front()};
    return std::nullopt;
}

} // namespace

bool strokeCrosses(Point from, Point to, const Shape& shape)
{
    return crossing(from, to, shape).has_value();
}

bool crossesArrow(const Shape& shape, Point from, Point to)
{
    return shape.obstacle && shape.role != Role::Axis && strokeCrosses(from, to, shape);
}

std::vector<Corner> cornersOf(const std::vector<Shape>& shapes)
{
    struct Found {
        Point at;
        std::vector<double> arms;
        bool turns = false; // a line turns here, rather than ends
    };
    std::vector<Found> found;
    std::vector<std::pair<Point, Point>> sides;
    for (const Shape& shape : shapes) {
        if (!shape.obstacle || shape.points.size() < 2)
            continue;
        std::vector<Point> points = shape.points;
        // A line drawn back to its start is as closed as a polygon.
        const bool loop = shape.closed || (points.size() > 2 && length(points.front() - points.back()) < 0.5);
        if (loop && !shape.closed)
            points.pop_back();
        const std::size_t count = points.size();
        const std::size_t strokes = loop ? count : count - 1;
        const auto isArm = [&](std::size_t stroke) {
            return stroke < strokes && length(points[(stroke + 1) % count] - points[stroke]) >= shortestArm;
        };
        for (std::size_t stroke = 0; stroke < strokes; ++stroke)
            if (isArm(stroke))
                sides.emplace_back(points[stroke], points[(stroke + 1) % count]);
        for (std::size_t i = 0; i < count; ++i) {
            const bool hasBefore = loop || i > 0;
            const std::size_t before = (i + count - 1) % count;
            const bool armBefore = hasBefore && isArm(before);
            const bool armAfter = isArm(i);
            const Point point = points[i];
            if (armBefore && armAfter) {
                const double back = direction(points[before] - point), on = direction(points[(i + 1) % count] - point);
                const double turn = std::abs(std::remainder(on - back, 360.0));
                if (turn < 180 - leastTurn)
                    found.push_back({point, {back, on}, true});
            } else if (!loop && (i == 0 || i == count - 1) && (armBefore || armAfter)) {
                const Point other = i == 0 ? points[1] : points[count - 2];
                found.push_back({point, {direction(other - point)}, false});
            }
        }
    }

    // Points that meet are one corner; an end is a corner only where it meets another line's end or side.
    std::vector<Corner> corners;
    std::vector<bool> merged(found.size(), false);
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (merged[i])
            continue;
        Corner corner{found[i].at, found[i].arms};
        bool turns = found[i].turns;
        int ends = turns ? 0 : 1;
        for (std::size_t j = i + 1; j < found.size(); ++j)
            if (!merged[j] && length(found[j].at - corner.at) < meeting) {
                merged[j] = true;
                corner.arms.insert(corner.arms.end(), found[j].arms.begin(), found[j].arms.end());
                turns = turns || found[j].turns;
                ends += found[j].turns ? 0 : 1;
            }
        bool onASide = false;
        for (const auto& [from, to] : sides)
            if (distanceToStroke(corner.at, from, to) < 1 && length(corner.at - from) >= meeting &&
                length(corner.at - to) >= meeting) {
                onASide = true;
                corner.arms.push_back(direction(from - corner.at));
                corner.arms.push_back(direction(to - corner.at));
            }
        // Lines that meet only to run on straight, or over one another, make no corner.
        const bool bends = std::ranges::any_of(corner.arms, [&](double arm) {
            return std::ranges::any_of(corner.arms, [&](double other) {
                const double apart = std::abs(std::remainder(arm - other, 360.0));
                return apart > leastTurn && apart < 180 - leastTurn;
            });
        });
        if (!bends || !(turns || ends >= 2 || onASide))
            continue;
        // An arm drawn twice, as an outline over a fill, is one arm.
        std::vector<double> arms;
        for (const double arm : corner.arms)
            if (std::ranges::none_of(arms,
                                     [&](double kept) { return std::abs(std::remainder(arm - kept, 360.0)) < 1; }))
                arms.push_back(arm);
        corner.arms = std::move(arms);
        corners.push_back(std::move(corner));
    }
    return corners;
}

double fromArc(const Block::AngleLabel& label)
{
    double nearest = 1e9;
    for (const Point point : arcPoints(label.vertex, label.radius, label.from, label.to))
        nearest = std::min(nearest, distanceTo(label.area, point));
    return nearest;
}

std::string misplaced(const Block::AngleLabel& label, const std::vector<Corner>& corners)
{
    const double own = fromArc(label);
    const double ownCorner = distanceTo(label.area, label.vertex);
    for (const Corner& corner : corners) {
        if (length(corner.at - label.vertex) < meeting)
            continue;
        const double off = distanceTo(label.area, corner.at);
        if (off < own)
            return "stands " + std::to_string(std::lround(off)) + " pixels from the corner at " + at(corner.at) +
                   ", nearer than its own arc at " + std::to_string(std::lround(own));
        if (off < ownCorner && withinAnArm(corner.arms, direction(label.area.centre() - corner.at)))
            return "stands inside the angle at " + at(corner.at) + ", nearer it than its own corner";
    }
    return {};
}

std::string crossedBy(const Block::PointedLabel& label, const std::vector<Shape>& shapes)
{
    // The arrow touches what it names only at its tip.
    const Point end = label.tip - unit(label.tip - label.tail) * 1.5;
    for (const Shape& shape : shapes) {
        if (shape.points.empty())
            continue;
        const bool isShaft = std::ranges::any_of(shape.points, [&](Point p) { return length(p - label.tail) < 0.5; });
        const bool isHead = std::ranges::all_of(shape.points, [&](Point p) { return length(p - label.tip) < 9; });
        if (isShaft || isHead)
            continue;
        if (crossesArrow(shape, label.tail, end)) {
            const auto [from, to] = *crossing(label.tail, end, shape);
            return "crosses the line from " + at(from) + " to " + at(to);
        }
    }
    return {};
}

} // namespace mp
