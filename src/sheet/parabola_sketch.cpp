#include "sheet/parabola_sketch.h"

namespace mp {
namespace {

constexpr double root = 70;   // each crossing's distance from the middle, in pixels
constexpr double reach = 105; // how far out the curve is drawn
constexpr double depth = 55;  // of the lowest point below the axis
constexpr Pen curvePen{Ink::Accent, 2.2};

double height(double x)
{
    return depth * (x * x / (root * root) - 1);
}

std::vector<Point> curveBetween(double from, double to)
{
    std::vector<Point> points;
    for (int i = 0; i <= 40; ++i) {
        const double x = from + (to - from) * i / 40;
        points.push_back({x, height(x)});
    }
    return points;
}

} // namespace

Node parabolaSketch(Node leftCrossing, Node rightCrossing, Node below)
{
    Figure sketch(2 * reach + 80, 260);
    sketch.polygon(curveBetween(-root, root), Ink::Shade, {Ink::None, 0})
        .line(curveBetween(-reach, reach), curvePen)
        .arrow({-reach - 25, 0}, {reach + 25, 0}, outlinePen)
        .label({reach + 25, 0}, Node("x"), {1, 0})
        .dot({-root, 0})
        .dot({root, 0})
        .label({-root, 0}, std::move(leftCrossing), {-1, -1})
        .label({root, 0}, std::move(rightCrossing), {1, -1})
        .label({0, -depth / 2}, std::move(below), {0, 0});
    return notToScale(sketch);
}

} // namespace mp
