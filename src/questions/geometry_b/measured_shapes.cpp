#include "questions/geometry_b/measured_shapes.h"

#include "sheet/arrange.h"

#include <algorithm>

namespace mp {
namespace {

// A double arrow between dashed lines that carry the levels of the base and the top out past the shape.
void drawHeight(Figure& figure, const std::vector<Point>& corners, const Node& label)
{
    const Point foot = corners[1];
    const Point top = corners[2];
    const double right = std::max(foot.x, top.x);
    figure.add({}, {}, [=](Plotter& plotter) {
        for (const Point from : {foot, top})
            plotter.draw({plotter.pixel(from), plotter.pixel({right, from.y}) + Point{17, 0}}, hiddenPen);
    });
    figure.dimension({right, foot.y}, {right, top.y}, label);
}

} // namespace

Figure MeasuredPolygon::figure(double maxWidth, double maxHeight) const
{
    Figure drawing(maxWidth, maxHeight);
    drawing.polygon(corners);
    for (std::size_t n = 0; n < corners.size(); ++n) {
        const Point from = corners[n];
        const Point to = corners[(n + 1) % corners.size()];
        const Point next = corners[(n + 2) % corners.size()];
        // Only upright corners are marked: a right angle that a sloping shape has by chance is no part of the question.
        const bool turnsLeft = dot(perpendicular(to - from), next - to) > 0;
        if (turnsLeft && ((from.x == to.x && to.y == next.y) || (from.y == to.y && to.x == next.x)))
            drawing.rightAngle(from, to, next);
        if (n < dashes.size())
            drawing.equalMark(from, to, dashes[n]);
        // Arrows on opposite sides must point the same way.
        if (n < arrows.size())
            drawing.parallelMark(n < 2 ? from : to, n < 2 ? to : from, arrows[n]);
        if (n < labels.size())
            drawing.side(from, to, labels[n]);
    }
    if (height)
        drawHeight(drawing, corners, height);
    return drawing;
}

Node MeasuredPolygon::oneOfFour() const
{
    const bool labelledOnTop = corners.size() == 4 && labels.size() > 2 && labels[2];
    return atLeast({0, 174}, figure(205, labelledOnTop ? 118 : 134));
}

std::vector<Point> isoscelesCorners(double base, double height)
{
    return {{0, 0}, {base, 0}, {base / 2, height}};
}

std::vector<Point> trapeziumCorners(double base, double top, double height, double lean)
{
    return {{0, 0}, {base, 0}, {lean + top, height}, {lean, height}};
}

std::vector<Point> rectangleCorners(double base, double height)
{
    return trapeziumCorners(base, base, height, 0);
}

} // namespace mp
