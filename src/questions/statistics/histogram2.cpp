/*
 * Draws four bar heights, plots them over equal classes, and asks for the total frequency, which
 * is the total area of the bars.
 */
#include "questions/statistics/histogram2.h"

#include "sheet/coordinate_grid.h"

#include <numeric>

namespace mp {

Node histogram2::histogram() const
{
    Chart chart(CoordinateGrid({0, 200, classWidth, classWidth, 10, {}, text("Mass, $m$ (grams)")},
                               {0, 1, 0.1, 0.1, 0, {}, text("Frequency density")}, 360, 280));
    // Heights are held in tenths, so a bar of 10 reaches the top of the axis at 1.
    for (int index = 0; index < 4; ++index)
        chart.bar(classWidth * index, classWidth * (index + 1), bar[index] / 10.0);
    return chart;
}

void histogram2::setupquestion()
{
    names = {.box = "freqinput", .shown = "baransa", .firstBox = 7};
    for (int& height : bar)
        height = randomInRange(lowhighbar);

    sayBeside(Node(histogram()).named("barmove"),
              text("The histogram shows the masses of some apples, in four classes 50 grams wide."));
    ask(text("How many apples are there altogether?"), box(digits, 4))
        .equals(5 * std::accumulate(bar.begin(), bar.end(), 0))
        .page(176);
}

REGISTER_QUESTION(histogram2);

} // namespace mp
