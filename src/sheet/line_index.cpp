/*
 * Finds the obstacle strokes that lie near, cross or touch an area, or that cut a segment. Each
 * search but crossingBeside goes through visitNear, which first files the shapes added since the
 * last one, then reads the strokes end to end for the first few searches and through a grid of
 * cells after that. A stroke's id is its position in `strokes`, so ids rise in drawing order; near
 * and first use them to restore the order that the cells lose.
 */
#include "sheet/line_index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace mp {
namespace {

constexpr double smallestCell = 12;
constexpr int mostCells = 128; // along either side, however large the drawing
constexpr int searchesBeforeCells = 4;
// Room for the rounding of the tests made on what is found, so that the cells never miss a stroke that they decide.
constexpr double rounding = 0.01;

} // namespace

// Nothing is read here: filing waits for the first search. The vector must outlive the index, and
// a shape already filed is not read again, so later changes to its points or pen go unnoticed.
LineIndex::LineIndex(const std::vector<Shape>& shapes) : shapes(shapes) {}

std::pair<int, int> LineIndex::cellOf(Point point) const
{
    // The clamp comes before the cast, so a far-off point lands in an edge cell instead of
    // overflowing an int. With cells of 12, an offset of 30 gives cell 2 and one of -5 gives cell
    // 0.
    const auto at = [&](double offset, int count) {
        return static_cast<int>(std::clamp(std::floor(offset / cellSize), 0.0, count - 1.0));
    };
    return {at(point.x - origin.x, columns), at(point.y - origin.y, rows)};
}

// Files the stroke in each cell that its bounds overlap, so a slanting one is also in cells that
// it never enters. That costs only a further test, since visitors check the stroke itself.
void LineIndex::fileInCells(std::uint32_t id)
{
    const Stroke& stroke = strokes[id];
    const auto [left, top] = cellOf({stroke.left, stroke.top});
    const auto [right, bottom] = cellOf({stroke.right, stroke.bottom});
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            cells[static_cast<std::size_t>(row) * columns + column].push_back(id);
}

void LineIndex::fileNew()
{
    for (; filed < shapes.size(); ++filed) {
        const Shape& shape = shapes[filed];
        if (!shape.obstacle)
            continue;
        const double halfPen = shape.pen.width / 2;
        // Strokes are filed by their centre lines, without their pens, so a search has to widen
        // its area by the widest half pen met so far.
        widestHalfPen = std::max(widestHalfPen, halfPen);
        const auto add = [&](Point from, Point to) {
            strokes.push_back({from, to, filed, halfPen, shape.reach(), std::min(from.x, to.x), std::max(from.x, to.x),
                               std::min(from.y, to.y), std::max(from.y, to.y)});
            seen.push_back(0);
            if (!cells.empty())
                fileInCells(static_cast<std::uint32_t>(strokes.size() - 1));
        };
        // A shape of one point gives no stroke when open and one of no length when closed.
        for (std::size_t i = 1; i < shape.points.size(); ++i)
            add(shape.points[i - 1], shape.points[i]);
        if (shape.closed && !shape.points.empty())
            add(shape.points.back(), shape.points.front());
    }
}

void LineIndex::makeCells()
{
    constexpr double none = std::numeric_limits<double>::infinity();
    double left = none, right = -none, top = none, bottom = -none;
    for (const Stroke& stroke : strokes) {
        left = std::min(left, stroke.left);
        right = std::max(right, stroke.right);
        top = std::min(top, stroke.top);
        bottom = std::max(bottom, stroke.bottom);
    }
    // Without this the infinities would reach the casts to int below. Bounds of zero make a grid
    // of one cell, ready for later strokes.
    if (strokes.empty())
        left = right = top = bottom = 0;
    // Strokes added later beyond these bounds go in the cells at the edge, which hold everything past them.
    origin = {left, top};
    // A drawing 600 wide and no taller keeps cells of 12 and gets 51 columns. One 2400 wide gets
    // cells of 18.75, and its 128 + 1 columns are cut back to 128.
    cellSize = std::max(smallestCell, std::max(right - left, bottom - top) / mostCells);
    columns = std::min(static_cast<int>((right - left) / cellSize) + 1, mostCells);
    rows = std::min(static_cast<int>((bottom - top) / cellSize) + 1, mostCells);
    cells.resize(static_cast<std::size_t>(columns) * rows);
    for (std::uint32_t id = 0; id < strokes.size(); ++id)
        fileInCells(id);
}

template <class Visit>
void LineIndex::visitNear(const Rect& area, Visit visit)
{
    fileNew();
    const auto isNear = [&](const Stroke& stroke) {
        const double pad = stroke.halfPen + rounding;
        return stroke.right >= area.x - pad && stroke.left <= area.right() + pad && stroke.bottom >= area.y - pad &&
               stroke.top <= area.bottom() + pad;
    };
    // A drawing searched only a few times is cheaper to read from end to end than to file.
    if (cells.empty() && ++searches <= searchesBeforeCells) {
        for (std::uint32_t id = 0; id < strokes.size(); ++id)
            if (isNear(strokes[id]) && !visit(id, strokes[id]))
                return;
        return;
    }
    if (cells.empty())
        makeCells();
    // When the counter wraps to 0, old marks could match new search numbers and hide strokes, so
    // the marks are cleared and counting restarts at 1.
    if (++search == 0) {
        std::ranges::fill(seen, 0);
        search = 1;
    }
    const Rect reach = area.grown(widestHalfPen + rounding);
    const auto [left, top] = cellOf({reach.x, reach.y});
    const auto [right, bottom] = cellOf({reach.right(), reach.bottom()});
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            for (const std::uint32_t id : cells[static_cast<std::size_t>(row) * columns + column]) {
                if (seen[id] == search)
                    continue;
                seen[id] = search;
                if (isNear(strokes[id]) && !visit(id, strokes[id]))
                    return;
            }
}

const std::vector<const LineIndex::Stroke*>& LineIndex::near(const Rect& area)
{
    found.clear();
    visitNear(area, [&](std::uint32_t id, const Stroke&) {
        found.push_back(id);
        return true;
    });
    std::ranges::sort(found);
    answer.clear();
    for (const std::uint32_t id : found)
        answer.push_back(&strokes[id]);
    return answer;
}

const LineIndex::Stroke* LineIndex::crossing(const Rect& area)
{
    const Stroke* found = nullptr;
    visitNear(area, [&](std::uint32_t, const Stroke& stroke) {
        if (crosses(stroke, area))
            found = &stroke;
        return !found;
    });
    return found;
}

const LineIndex::Stroke* LineIndex::crossingBeside(const Stroke& stroke, const Rect& area, std::size_t steps) const
{
    // The stroke must be an element of `strokes`, such as one that crossing returned, because its
    // id comes from its address. Going back past the first stroke wraps `id - step` to a huge
    // number, which the size test rejects.
    const auto id = static_cast<std::size_t>(&stroke - strokes.data());
    for (std::size_t step = 1; step <= steps; ++step)
        for (const std::size_t other : {id + step, id - step})
            if (other < strokes.size() && strokes[other].shape == stroke.shape && crosses(strokes[other], area))
                return &strokes[other];
    return nullptr;
}

const Shape* LineIndex::first(const Rect& area, double Stroke::*reach)
{
    std::optional<std::uint32_t> first;
    visitNear(area, [&](std::uint32_t id, const Stroke& stroke) {
        // The visit cannot stop at the first hit, since cells come in no drawing order; it keeps
        // the lowest id and skips the crossing test for higher ones.
        if ((!first || id < *first) && area.grown(stroke.*reach).isCrossedBy(stroke.from, stroke.to))
            first = id;
        return true;
    });
    return first ? &shapes[strokes[*first].shape] : nullptr;
}

const Shape* LineIndex::firstCrossing(const Rect& area)
{
    return first(area, &Stroke::halfPen);
}

const Shape* LineIndex::firstTouching(const Rect& area)
{
    return first(area, &Stroke::reach);
}

bool LineIndex::isCut(Point from, Point to)
{
    const auto side = [](Point p, Point q, Point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    bool cut = false;
    visitNear(boundsOf({from, to}), [&](std::uint32_t, const Stroke& stroke) {
        const Point a = stroke.from, b = stroke.to;
        // Both products are negative only when each segment's ends lie strictly on opposite sides
        // of the other. From (0, 0) to (10, 0), a stroke from (5, -5) to (5, 5) gives -50 * 50
        // twice and cuts; one that stops at (5, 0) gives 0 and does not.
        cut = side(from, to, a) * side(from, to, b) < 0 && side(a, b, from) * side(a, b, to) < 0;
        return !cut;
    });
    return cut;
}

} // namespace mp
