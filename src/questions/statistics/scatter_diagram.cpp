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

Point ScatterDiagram::value(int number) const
{
    const double off = number == anomaly ? 50 : 0;
    const double down = scattertypeaf == 1 ? risingStart - number * sr1af + sdaf[number - 1] - off
                                           : number * sr2af + sdraf[number - 1] + off;
    return {10.0 + 2 * number, top - down / 2};
}

Chart ScatterDiagram::diagram(bool withPoints) const
{
    const char* drinks = scattertypeaf == 1 ? "Cold drinks sold" : "Hot drinks sold";
    Chart chart(CoordinateGrid({10, 32, 2, 2, 0, {}, text("Temperature (°C)")}, {0, 120, 20, 20, 0, {}, text(drinks)},
                               440, 320));
    if (withPoints)
        for (int number = 1; number <= 10; ++number)
            chart.point(value(number));
    return chart;
}

} // namespace mp
