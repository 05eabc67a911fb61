/*
 * Draws a random scatter diagram and makes its ten points the options of a choice, with the
 * outlier as the answer.
 */
#include "questions/statistics/scatter3.h"

#include "sheet/coordinate_grid.h"

namespace mp {

Node scatter3::pointsToClick() const
{
    // Drawn without points, since the loop adds each as an option.
    Chart chart = diagram(false);
    for (int number = 1; number <= 10; ++number)
        chart.option(anomally.option(number), value(number));
    return chart;
}

void scatter3::setupquestion()
{
    drawDiagram();
    say(text("One of the points doesn't fit the pattern. Click on it.").named("sdtext2"));
    ask(pointsToClick()).isOption(anomaly).page(338);
}

REGISTER_QUESTION(scatter3);

} // namespace mp
