#include "sheet/chart_circle.h"

namespace mp {

Chart& circleOn(Chart& chart, Point centre, double radius, Pen pen)
{
    // Every two degrees, whatever the radius in the axes' values, so that no corner shows.
    std::vector<Point> points;
    for (int degrees = 0; degrees <= 360; degrees += 2)
        points.push_back(centre + polar(radius, degrees));
    return chart.polyline(points, pen);
}

} // namespace mp
