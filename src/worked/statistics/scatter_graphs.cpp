#include "questions/statistics/scatter3.h"
#include "worked/page.h"

namespace mp {
namespace {

// The line of best fit through every point but the outlier, by least squares.
std::pair<Point, Point> trendWithout(const ScatterDiagram& q, int outlier)
{
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0, count = 0;
    for (int number = 1; number <= 10; ++number)
        if (number != outlier) {
            const Point point = q.value(number);
            sumX += point.x;
            sumY += point.y;
            sumXY += point.x * point.y;
            sumXX += point.x * point.x;
            ++count;
        }
    const double slope = (count * sumXY - sumX * sumY) / (count * sumXX - sumX * sumX);
    const double height = (sumY - slope * sumX) / count;
    const double left = q.value(1).x;
    const double right = q.value(10).x;
    return {{left, height + slope * left}, {right, height + slope * right}};
}

Page outlier(const scatter3& q)
{
    const bool rising = q.scattertypeaf == 1;
    const Point odd = q.value(ScatterDiagram::anomaly);
    const auto [from, to] = trendWithout(q, ScatterDiagram::anomaly);
    Chart chart = q.diagram();
    chart.polyline({from, to}, guidePen)
        .point(odd, PointStyle::Cross, Ink::Red)
        .label(odd, text("outlier").inked(Ink::Red), {0, rising ? 1.0 : -1.0});
    return page("Finding an outlier")
        .show(centred(chart))
        .step(text("Look at the pattern of the points as a whole. Here they go {} from left to right, close to a "
                   "straight line: the dashed line.",
                   rising ? "up" : "down"))
        .step(text("An outlier is a point that lies well away from that pattern. Only one point is far {} the line.",
                   rising ? "above" : "below"))
        .answer(text("The outlier is the point at {}°C.", odd.x));
}

} // namespace

REGISTER_PAGE(338, outlier);

} // namespace mp
