#include "sheet/block.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mp {
namespace {

template <class Item>
void moveInto(std::vector<Item>& target, std::vector<Item>& source)
{
    target.insert(target.end(), std::make_move_iterator(source.begin()), std::make_move_iterator(source.end()));
}

} // namespace

bool Shape::crosses(const Rect& area) const
{
    for (std::size_t i = 1; i < points.size(); ++i)
        if (area.isCrossedBy(points[i - 1], points[i]))
            return true;
    return closed && !points.empty() && area.isCrossedBy(points.back(), points.front());
}

std::string Shape::crossingAt(const Rect& area) const
{
    const auto said = [&](Point from, Point to) {
        const auto at = [](Point point) {
            return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) + ")";
        };
        return std::string(pen.ink == Ink::None ? "the edge of a region" : "the line") + " from " + at(from) + " to " +
               at(to);
    };
    for (std::size_t i = 1; i < points.size(); ++i)
        if (area.isCrossedBy(points[i - 1], points[i]))
            return said(points[i - 1], points[i]);
    if (closed && !points.empty() && area.isCrossedBy(points.back(), points.front()))
        return said(points.back(), points.front());
    return {};
}

const double Block::axisNumberReach = 12;

namespace {

// What keeps an axis number from reading as its own tick's: the other tick that it stands as near, or, with none,
// only its distance, beyond the reach.
struct Stray {
    Point own; // the steps across and down from its tick to the number
    std::optional<Point> nearer;
};

// Whether one step is no longer than another, as `length` measures them. Their squares decide it where they differ
// by far more than the rounding of either, which is most places, since measuring costs more than squaring.
bool isNoLonger(Point step, Point other)
{
    const double squared = dot(step, step), otherSquared = dot(other, other);
    constexpr double plainly = 1e-9; // far beyond the rounding of a square or a measure
    if (squared < otherSquared * (1 - plainly))
        return true;
    if (squared > otherSquared * (1 + plainly))
        return false;
    return length(step) <= length(other);
}

std::optional<Stray> strayOf(const Block::AxisNumber& number, const std::vector<Point>& ticks)
{
    const Rect& area = number.area;
    const auto from = [&](Point tick) {
        return Point{std::max({area.x - tick.x, 0.0, tick.x - area.right()}),
                     std::max({area.y - tick.y, 0.0, tick.y - area.bottom()})};
    };
    const Point own = from(number.tick);
    // No distance is shorter than its longer step across or down, so a number plainly that far off either way is
    // astray without measuring. (Plainly: by more than any rounding of the measure.)
    constexpr double plainly = 1e-9;
    const double ownAtLeast = std::max(own.x, own.y);
    if (ownAtLeast > Block::axisNumberReach * (1 + plainly) || !isNoLonger(own, {Block::axisNumberReach, 0}))
        return Stray{own};
    // Nor is a tick further off either way than the number's own distance, so only a tick that might be as near is
    // measured, and the number's own distance only once one is.
    std::optional<double> ownDistance;
    const auto within = [&](Point tick) {
        const double longest =
            std::max({area.x - tick.x, tick.x - area.right(), area.y - tick.y, tick.y - area.bottom()});
        if (longest <= ownAtLeast * (1 - plainly))
            return true;
        if (!ownDistance)
            ownDistance = length(own);
        return longest <= *ownDistance;
    };
    for (const Point tick : ticks)
        if (tick != number.tick && std::abs(dot(tick - number.tick, number.way)) < 0.5 && within(tick) &&
            isNoLonger(from(tick), own))
            return Stray{own, tick};
    return std::nullopt;
}

} // namespace

std::string Block::astray(const AxisNumber& number, const std::vector<Point>& ticks)
{
    const auto stray = strayOf(number, ticks);
    if (!stray)
        return {};
    if (const auto tick = stray->nearer)
        return "stands nearer the tick at (" + std::to_string(std::lround(tick->x)) + ", " +
               std::to_string(std::lround(tick->y)) + ") than its own";
    return "stands " + std::to_string(std::lround(length(stray->own))) + " pixels from its tick";
}

bool Block::isAstray(const AxisNumber& number, const std::vector<Point>& ticks)
{
    return strayOf(number, ticks).has_value();
}

void Block::place(Block other, Point at)
{
    other.shift(at);
    moveInto(shapes, other.shapes);
    moveInto(runs, other.runs);
    moveInto(controls, other.controls);
    moveInto(playbacks, other.playbacks);
    moveInto(leftOut, other.leftOut);
    moveInto(backings, other.backings);
    moveInto(axisNumbers, other.axisNumbers);
    moveInto(angleLabels, other.angleLabels);
    moveInto(pointedLabels, other.pointedLabels);
    moveInto(labels, other.labels);
    moveInto(crowdedLabels, other.crowdedLabels);
    width = std::max(width, at.x + other.width);
    height = std::max(height, at.y + other.height);
}

void Block::append(Block other, double gap)
{
    if (const double rise = other.baseline - baseline; rise > 0) {
        shift({0, rise});
        baseline += rise;
        height += rise;
    }
    const Point at{width + gap, baseline - other.baseline};
    place(std::move(other), at);
}

void Block::shift(Point by)
{
    for (Shape& shape : shapes) {
        for (Point& point : shape.points)
            point = point + by;
        if (shape.within) {
            shape.within->x += by.x;
            shape.within->y += by.y;
        }
    }
    for (Run& run : runs)
        run.at = run.at + by;
    for (Rect& backing : backings) {
        backing.x += by.x;
        backing.y += by.y;
    }
    for (AxisNumber& number : axisNumbers) {
        number.tick = number.tick + by;
        number.area.x += by.x;
        number.area.y += by.y;
    }
    for (AngleLabel& label : angleLabels) {
        label.vertex = label.vertex + by;
        label.area.x += by.x;
        label.area.y += by.y;
    }
    for (PointedLabel& label : pointedLabels) {
        label.tip = label.tip + by;
        label.tail = label.tail + by;
        label.area.x += by.x;
        label.area.y += by.y;
    }
    for (std::vector<Rect>* list : {&labels, &crowdedLabels})
        for (Rect& label : *list) {
            label.x += by.x;
            label.y += by.y;
        }
    for (Slot& control : controls) {
        control.area.x += by.x;
        control.area.y += by.y;
    }
}

void Block::addLine(std::vector<Point> points, Pen pen)
{
    shapes.push_back({std::move(points), pen});
}

void Block::addRoundedRect(const Rect& area, double radius, Ink fill, Pen pen)
{
    const Rect inner = area.grown(-radius);
    const Point centres[] = {
        {inner.right(), inner.bottom()}, {inner.x, inner.bottom()}, {inner.x, inner.y}, {inner.right(), inner.y}};
    Shape shape{{}, pen, true, fill};
    for (int corner = 0; corner < 4; ++corner)
        for (const Point point : arcPoints(centres[corner], radius, corner * 90, corner * 90 + 90))
            shape.points.push_back(point);
    shapes.push_back(std::move(shape));
}

void Block::addDisc(Point centre, double radius, Ink fill, Pen pen)
{
    shapes.push_back({arcPoints(centre, radius, 0, 360), pen, true, fill});
}

Rect boundsOf(const std::vector<Point>& points)
{
    if (points.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

std::vector<Point> arcPoints(Point centre, double radius, double from, double to)
{
    if (radius == 0)
        return {centre};
    const double degreesPerStep = radius > 30 ? 3 : 10;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / degreesPerStep)));
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(centre + polar(radius, from + (to - from) * i / steps));
    return points;
}

} // namespace mp
