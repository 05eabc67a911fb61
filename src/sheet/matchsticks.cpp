#include "sheet/matchsticks.h"

#include <cmath>

namespace mp {
namespace {

constexpr Pen stickPen{Ink::AmberText, 4};

// A gap at each end keeps sticks that meet at a corner apart, so that each can be counted.
void stick(Figure& figure, Point from, Point to)
{
    const Point gap = (to - from) * 0.09;
    figure.line({from + gap, to - gap}, stickPen);
    figure.dot(to - gap, Ink::Red);
}

} // namespace

int sticksIn(StickShape shape, int shapes)
{
    return 1 + (shape == StickShape::Triangles ? 2 : 3) * shapes;
}

Figure matchstickRow(StickShape shape, int shapes, double pixelsPerStick)
{
    const double height = shape == StickShape::Triangles ? std::sqrt(3.0) / 2 : 1;
    const double across = shape == StickShape::Triangles ? 0.5 * (shapes + 1) : shapes;
    // A figure is scaled to fit its box. The row's whole extent, and a box in proportion to it, keep every stick of
    // every row one length, whatever the gaps at the sticks' ends.
    Figure row(pixelsPerStick * std::max(across, 0.1), pixelsPerStick * height);
    row.add({{0, 0}, {across, height}}, {}, [](Plotter&) {});
    if (shape == StickShape::Squares) {
        stick(row, {0, 0}, {0, 1});
        for (int i = 0; i < shapes; ++i) {
            stick(row, {1.0 * i, 0}, {i + 1.0, 0});
            stick(row, {1.0 * i, 1}, {i + 1.0, 1});
            stick(row, {i + 1.0, 0}, {i + 1.0, 1});
        }
        return row;
    }
    // Triangles stand on the bottom line and hang from the top one in turn; each adds its base and its right side.
    const auto corner = [&](int index) { return Point{0.5 * index, index % 2 == 0 ? 0.0 : height}; };
    stick(row, corner(0), corner(1));
    for (int i = 0; i < shapes; ++i) {
        stick(row, corner(i), corner(i + 2));
        stick(row, corner(i + 1), corner(i + 2));
    }
    return row;
}

} // namespace mp
