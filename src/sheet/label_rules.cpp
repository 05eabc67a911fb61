#include "sheet/label_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>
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
    return shape.obstacle && strokeCrosses(from, to, shape);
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

std::vector<Point> markedPointsOf(const std::vector<Shape>& shapes)
{
    // A dot is a small disc of one ink; a plotted point's is the largest, and an arrowhead is longer.
    constexpr double widestDot = 10;
    std::vector<Point> points;
    for (const Shape& shape : shapes)
        if (shape.obstacle && shape.closed && shape.fill != Ink::None && shape.fill == shape.pen.ink &&
            shape.points.size() > 8) {
            const Rect bounds = boundsOf(shape.points);
            if (bounds.width <= widestDot && bounds.height <= widestDot)
                points.push_back(bounds.centre());
        }
    return points;
}

std::string misplaced(const Block::AngleLabel& label, const std::vector<Corner>& corners,
                      const std::vector<Point>& marked)
{
    const double own = fromArc(label);
    const double ownCorner = distanceTo(label.area, label.vertex);
    for (const Point point : marked) {
        if (length(point - label.vertex) < meeting)
            continue;
        if (const double off = distanceTo(label.area, point); off < own)
            return "stands " + std::to_string(std::lround(off)) + " pixels from the point marked at " + at(point) +
                   ", nearer than its own arc at " + std::to_string(std::lround(own));
    }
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

namespace {

// Things joined in pairs into groups, each group named by one of its things, its top.
class Groups
{
public:
    explicit Groups(std::size_t count) : above(count) { std::iota(above.begin(), above.end(), std::size_t{0}); }
    std::size_t top(std::size_t thing) const
    {
        while (above[thing] != thing)
            thing = above[thing];
        return thing;
    }
    void join(std::size_t one, std::size_t other) { above[top(other)] = top(one); }

private:
    std::vector<std::size_t> above;
};

// A row of numbers along one axis: those that stand the same way from ticks on one line.
struct Row {
    bool across = false; // along the x-axis, the numbers side by side
    double line = 0;     // the ticks' y, or x
    double from = 1e9;   // the ticks' reach along the line
    double to = -1e9;
    double step = 0; // the usual step between its ticks
    std::vector<std::size_t> numbers;
};

bool isLevel(Point way)
{
    return std::abs(way.x) < 1e-6 && std::abs(way.y) > 0.5;
}
bool isUpright(Point way)
{
    return std::abs(way.y) < 1e-6 && std::abs(way.x) > 0.5;
}

double alongRow(const Block::AxisNumber& number)
{
    return isLevel(number.way) ? number.tick.x : number.tick.y;
}

std::vector<Row> rowsOf(const std::vector<Block::AxisNumber>& numbers)
{
    std::vector<Row> rows;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const Block::AxisNumber& number = numbers[i];
        const bool across = isLevel(number.way);
        const double line = across ? number.tick.y : number.tick.x;
        auto row = std::ranges::find_if(rows, [&](const Row& row) {
            const Block::AxisNumber& first = numbers[row.numbers.front()];
            return (across ? isLevel(first.way) : isUpright(first.way)) && length(first.way - number.way) < 1e-6 &&
                   std::abs(row.line - line) < 0.5;
        });
        // The 0 in the corner where two axes cross is a row of its own.
        if (row == rows.end() || !(across || isUpright(number.way)))
            row = rows.insert(rows.end(), Row{across, line});
        row->numbers.push_back(i);
    }
    // Charts side by side have their rows on one line: a row breaks where its ticks jump by more than twice their
    // usual step.
    std::vector<Row> split;
    for (Row& row : rows) {
        std::ranges::sort(row.numbers, {}, [&](std::size_t i) { return alongRow(numbers[i]); });
        std::vector<double> steps;
        for (std::size_t k = 1; k < row.numbers.size(); ++k)
            steps.push_back(alongRow(numbers[row.numbers[k]]) - alongRow(numbers[row.numbers[k - 1]]));
        std::vector<double> sorted = steps;
        std::ranges::sort(sorted);
        const double usual = sorted.empty() ? 0 : sorted[sorted.size() / 2];
        Row piece{row.across, row.line, 1e9, -1e9, usual};
        for (std::size_t k = 0; k < row.numbers.size(); ++k) {
            if (k > 0 && steps[k - 1] > 2 * usual + 0.5) {
                split.push_back(std::move(piece));
                piece = Row{row.across, row.line, 1e9, -1e9, usual};
            }
            const double along = alongRow(numbers[row.numbers[k]]);
            piece.numbers.push_back(row.numbers[k]);
            piece.from = std::min(piece.from, along);
            piece.to = std::max(piece.to, along);
        }
        split.push_back(std::move(piece));
    }
    return split;
}

// The gap between two numbers of a row, each centred along the row on its own tick, as they stand at the axis's
// own steps before any moves aside.
double gapAtTicks(const Block::AxisNumber& one, const Block::AxisNumber& other)
{
    const bool across = isLevel(one.way);
    const double apart = std::abs(alongRow(other) - alongRow(one));
    return apart - (across ? one.area.width + other.area.width : one.area.height + other.area.height) / 2;
}

// Whether the point lies on the row's line, within its reach widened by the tolerance.
bool reaches(const Row& row, Point point, double tolerance)
{
    const double across = row.across ? point.y : point.x;
    const double along = row.across ? point.x : point.y;
    return std::abs(across - row.line) <= tolerance && along >= row.from - tolerance && along <= row.to + tolerance;
}

} // namespace

std::vector<std::vector<Block::AxisNumber>> chartsOf(const std::vector<Block::AxisNumber>& numbers)
{
    const std::vector<Row> rows = rowsOf(numbers);
    // Rows of one chart meet where its axes cross, or near enough: an axis often has its first number a step in from
    // the crossing.
    Groups chart(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const Row &one = rows[i], &other = rows[j];
            bool meet = false;
            if (one.numbers.size() == 1 || other.numbers.size() == 1) {
                const Row& row = one.numbers.size() == 1 ? other : one;
                const Row& single = one.numbers.size() == 1 ? one : other;
                meet = row.numbers.size() > 1 && reaches(row, numbers[single.numbers.front()].tick, 1);
            } else if (one.across != other.across) {
                const Row& level = one.across ? one : other;
                const Row& upright = one.across ? other : one;
                const double step = std::max(level.step, upright.step) + 1;
                meet = reaches(level, {upright.line, level.line}, step) &&
                       reaches(upright, {upright.line, level.line}, step);
            }
            if (meet)
                chart.join(i, j);
        }
    std::vector<std::vector<Block::AxisNumber>> charts;
    std::vector<std::size_t> chartOfTop(rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t& index = chartOfTop[chart.top(i)];
        if (index == rows.size()) {
            index = charts.size();
            charts.emplace_back();
        }
        for (const std::size_t number : rows[i].numbers)
            charts[index].push_back(numbers[number]);
    }
    return charts;
}

double textSpacing(const std::vector<Block::AxisNumber>& chart)
{
    double least = 1e9;
    for (const Row& row : rowsOf(chart)) {
        const Block::AxisNumber* last = nullptr;
        for (const std::size_t i : row.numbers) {
            if (chart[i].added)
                continue;
            if (last)
                least = std::min(least, gapAtTicks(*last, chart[i]));
            last = &chart[i];
        }
    }
    return std::clamp(least, leastTextGap, widestTextSpacing);
}

Rect inkOf(const Run& run)
{
    Rect ink = run.inkBounds();
    const bool tailed = run.text.find_first_of("gjpqy,;()[]{}|") != std::string::npos ||
                        (run.font.variable && run.text.find('f') != std::string::npos);
    if (tailed)
        ink.height = (run.at.y + 0.22 * run.font.size) - ink.y;
    return ink;
}

Rect inkOf(const Block& block)
{
    std::vector<Point> corners;
    for (const Run& run : block.runs)
        if (run.text.find_first_not_of(' ') != std::string::npos) {
            const Rect ink = inkOf(run);
            corners.insert(corners.end(), {{ink.x, ink.y}, {ink.right(), ink.bottom()}});
        }
    return corners.empty() ? Rect{} : boundsOf(corners);
}

double gapToStroke(const Rect& area, Point from, Point to)
{
    if (area.isCrossedBy(from, to) || area.contains(Rect{from.x, from.y}))
        return 0;
    double gap = std::min(distanceTo(area, from), distanceTo(area, to));
    for (const Point corner : {Point{area.x, area.y}, Point{area.right(), area.y}, Point{area.x, area.bottom()},
                               Point{area.right(), area.bottom()}})
        gap = std::min(gap, distanceToStroke(corner, from, to));
    return gap;
}

bool isAxisThrough(const Shape& shape, Point tick)
{
    if (shape.role != Role::Axis)
        return false;
    for (std::size_t i = 1; i < shape.points.size(); ++i)
        if (distanceToStroke(tick, shape.points[i - 1], shape.points[i]) < 0.5)
            return true;
    return false;
}

bool liesAlong(Point from, Point to, const Shape& shape)
{
    for (std::size_t i = 1; i < shape.points.size(); ++i)
        if (distanceToStroke(from, shape.points[i - 1], shape.points[i]) < 0.5 &&
            distanceToStroke(to, shape.points[i - 1], shape.points[i]) < 0.5)
            return true;
    return false;
}

double gapBetween(const Rect& one, const Rect& other)
{
    return std::max({one.x - other.right(), other.x - one.right(), one.y - other.bottom(), other.y - one.bottom()});
}

SquaredPaper squaredPaperOf(const std::vector<Shape>& shapes)
{
    std::vector<std::pair<Point, Point>> lines;
    std::vector<Rect> bounds;
    for (const Shape& shape : shapes)
        if (shape.role == Role::Rule && shape.points.size() == 2) {
            lines.emplace_back(shape.points[0], shape.points[1]);
            bounds.push_back(boundsOf(shape.points));
        }
    const std::size_t count = lines.size();
    Groups sheet(count);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
            if (sheet.top(i) != sheet.top(j) && bounds[i].grown(0.5).overlaps(bounds[j].grown(0.5)))
                sheet.join(i, j);
    // A piece of a line that a backing cut off from the rest is no sheet: one has lines both ways.
    std::vector<int> level(count, 0), upright(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        ++(bounds[i].height < 0.5 ? level : upright)[sheet.top(i)];
    SquaredPaper paper;
    std::vector<std::size_t> sheetOfTop(count, count), sheetOf(count, count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t top = sheet.top(i);
        if (level[top] < 2 || upright[top] < 2)
            continue;
        if (sheetOfTop[top] == count) {
            sheetOfTop[top] = paper.sheets.size();
            paper.sheets.push_back(bounds[i]);
        }
        Rect& whole = paper.sheets[sheetOf[i] = sheetOfTop[top]];
        const double left = std::min(whole.x, bounds[i].x), up = std::min(whole.y, bounds[i].y);
        whole = {left, up, std::max(whole.right(), bounds[i].right()) - left,
                 std::max(whole.bottom(), bounds[i].bottom()) - up};
    }
    // Its border: the lines along the edges of its bounds.
    const auto along = [](double a, double b, double edge) {
        return std::abs(a - edge) < 0.5 && std::abs(b - edge) < 0.5;
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (sheetOf[i] == count)
            continue;
        const Rect& whole = paper.sheets[sheetOf[i]];
        const auto [from, to] = lines[i];
        if (along(from.x, to.x, whole.x) || along(from.x, to.x, whole.right()) || along(from.y, to.y, whole.y) ||
            along(from.y, to.y, whole.bottom()))
            paper.borders.push_back(lines[i]);
    }
    return paper;
}

bool standsAtHome(const Block::AxisNumber& number)
{
    if (!isLevel(number.way) && !isUpright(number.way))
        return true;
    return dot(number.area.centre() - number.tick, number.way) > 0;
}

bool facesItsTick(const Block::AxisNumber& number)
{
    constexpr double pastItsEnd = textClearance + 2;
    const Rect& box = number.area;
    if (number.way.x == 0)
        return box.x - pastItsEnd <= number.tick.x && number.tick.x <= box.right() + pastItsEnd;
    if (number.way.y == 0)
        return box.y - pastItsEnd <= number.tick.y && number.tick.y <= box.bottom() + pastItsEnd;
    const Point off = box.centre() - number.tick;
    return std::abs(std::abs(off.x) - std::abs(off.y)) <= textClearance;
}

std::string borderUnder(const Rect& area, const std::vector<std::pair<Point, Point>>& borders)
{
    for (const auto& [from, to] : borders)
        if (area.grown(0.5).isCrossedBy(from, to))
            return "the border of the squared paper from " + at(from) + " to " + at(to);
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
