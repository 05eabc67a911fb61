#include "questions/algebra_a/shaded_region.h"

namespace mp {

Node shadedRegion(const std::vector<Point>& corners, const std::vector<Boundary>& edges, std::string name)
{
    constexpr double left = -4, right = 7, bottom = -4, top = 5;
    Chart chart(CoordinateGrid({left, right}, {bottom, top}, 27));
    chart.shade(corners);
    for (const Boundary& edge : edges) {
        if (edge.b == 0)
            chart.polyline({{edge.c / edge.a, bottom}, {edge.c / edge.a, top}});
        else
            chart.polyline({{left, (edge.c - edge.a * left) / edge.b}, {right, (edge.c - edge.a * right) / edge.b}});
    }
    return Node(chart).named(std::move(name));
}

} // namespace mp
