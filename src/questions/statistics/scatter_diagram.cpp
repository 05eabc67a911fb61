#include "questions/statistics/scatter_diagram.h"

#include "sheet/coordinate_grid.h"

namespace mp {
namespace {

// The trend and the scatter are drawn in steps of half a drink, counted down from 110 drinks, so every point lies
// from 0 to 160 steps down and the anomaly stands 25 drinks off its trend.
constexpr double risingStart = 160;
constexpr double top = 110;

} // namespace

void ScatterDiagram::drawDiagram()
{
    scattertypeaf = randomInRange(lowhighst1af);
    if (scattertypeaf == 1) {
        sr1af = randomInRange(lowhighsr);
        for (int& scatter : sdaf)
            scatter = randomInRange(lowhighsd);
    } else {
        sr2af = randomInRange(lowhighsr);
        for (int& scatter : sdraf)
            scatter = randomInRange(lowhighsd);
    }
}

double ScatterDiagram::trendDepth(int number) const
{
    return scattertypeaf == 1 ? risingStart - number * sr1af : number * sr2af;
}

double ScatterDiagram::depth(int number) const
{
    // The outlier stands off the trend on the side away from its start: above a rising one, below a falling one.
    const double off = number == anomaly ? 50 : 0;
    return scattertypeaf == 1 ? trendDepth(number) + sdaf[number - 1] - off
                              : trendDepth(number) + sdraf[number - 1] + off;
}

Point ScatterDiagram::value(int number) const
{
    return {10.0 + 2 * number, top - depth(number) / 2};
}

Point ScatterDiagram::trendValue(int number) const
{
    return {10.0 + 2 * number, top - trendDepth(number) / 2};
}

Chart ScatterDiagram::diagram(bool withPoints, double width) const
{
    const char* drinks = scattertypeaf == 1 ? "Cold drinks sold" : "Hot drinks sold";
    Chart chart(CoordinateGrid({10, 32, 2, 2, 0, {}, text("Temperature (°C)")}, {0, 120, 20, 20, 0, {}, text(drinks)},
                               width, 320));
    if (withPoints)
        for (int number = 1; number <= 10; ++number)
            chart.point(value(number));
    return chart;
}

} // namespace mp
