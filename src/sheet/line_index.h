#pragma once

#include "sheet/block.h"

#include <cstdint>
#include <vector>

namespace mp {

// The strokes of the lines that no text may cross, filed in a grid of cells by where they lie, so that a place is
// tested only against the strokes near it. Every answer is the one that testing each stroke in turn would give.
class LineIndex
{
public:
    // One straight stroke of a shape: from one of its points to the next, or from its last back to its first.
    struct Stroke {
        Point from;
        Point to;
        std::size_t shape = 0; // its place in the shapes
        double halfPen = 0;
        double reach = 0; // of its stroke as painted: see Shape::reach
        // Its bounds.
        double left = 0, right = 0, top = 0, bottom = 0;
    };

    // Over the obstacles among the shapes, which it keeps a reference to; shapes added later are filed as they are
    // asked about.
    explicit LineIndex(const std::vector<Shape>& shapes);

    // Every stroke that may come within its half pen of the area, in drawing order; the list lasts until the next
    // search.
    const std::vector<const Stroke*>& near(const Rect& area);
    // Whether any obstacle, as wide as its pen, crosses the area.
    bool crosses(const Rect& area) { return crossing(area) != nullptr; }
    // The first obstacle, in drawing order, that crosses the area as wide as its pen, or none.
    const Shape* firstCrossing(const Rect& area);
    // The first obstacle, in drawing order, whose stroke as painted comes into the area, or none: a region's edge
    // with no pen is as thin as its outline.
    const Shape* firstTouching(const Rect& area);
    // Whether the segment crosses a stroke, each passing through the other.
    bool isCut(Point from, Point to);

    // A stroke that crosses the area as wide as its pen, or none: whichever is found first. It lasts until a shape
    // is added.
    const Stroke* crossing(const Rect& area);
    // A stroke of the same shape as the one given, within that many steps of it along the shape, that crosses the area
    // as wide as its pen, the nearest first, or none.
    const Stroke* crossingBeside(const Stroke& stroke, const Rect& area, std::size_t steps) const;
    // Whether the stroke crosses the area as wide as its pen, as `crosses` tests each. A stroke that lies wholly to one
    // side of the area, touching at most its edge, never does, which its bounds show without dividing.
    static bool crosses(const Stroke& stroke, const Rect& area)
    {
        const Rect reach = area.grown(stroke.halfPen);
        if (stroke.right <= reach.x || stroke.left >= reach.right() || stroke.bottom <= reach.y ||
            stroke.top >= reach.bottom())
            return false;
        return reach.isCrossedBy(stroke.from, stroke.to);
    }

private:
    void fileNew();
    void makeCells();
    void fileInCells(std::uint32_t stroke);
    // Calls visit(id, stroke) for each stroke that may come within its half pen of the area, in no order, while it
    // returns true.
    template <class Visit>
    void visitNear(const Rect& area, Visit visit);
    // The first stroke, in drawing order, that comes into the area, each reaching as far from its line as the member
    // given.
    const Shape* first(const Rect& area, double Stroke::*reach);
    std::pair<int, int> cellOf(Point point) const;

    const std::vector<Shape>& shapes;
    std::size_t filed = 0;
    std::vector<Stroke> strokes;
    double widestHalfPen = 0;
    // The grid, made once the drawing has been asked about often enough to be worth it.
    int searches = 0;
    Point origin;
    double cellSize = 0;
    int columns = 1;
    int rows = 1;
    std::vector<std::vector<std::uint32_t>> cells;
    // The last search that found each stroke, so that one filed in several cells is listed once.
    std::vector<std::uint32_t> seen;
    std::uint32_t search = 0;
    std::vector<std::uint32_t> found;
    std::vector<const Stroke*> answer;
};

} // namespace mp
