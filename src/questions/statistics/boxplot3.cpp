/*
 * Stores a box plot as steps between its five values, counted in divisions of the scale, and turns
 * them into real values on demand. The drawing and the answers both come from that one conversion,
 * so they cannot disagree.
 */
#include "questions/statistics/boxplot3.h"

#include "sheet/coordinate_grid.h"

#include <numeric>

namespace mp {

std::array<int, 5> boxplot3::summary() const
{
    std::array<int, 5> values{};
    // The count starts at 1 because the scale's first mark is one step, not 0. With a step of 5
    // and divisions 1, 2, 1, 2, 1 the values are 10, 20, 25, 35 and 40.
    int divisions = 1;
    for (std::size_t index = 0; index < values.size(); ++index) {
        divisions += Boxlineno[index];
        values[index] = divisions * Boxlineno1;
    }
    return values;
}

Node boxplot3::boxplot() const
{
    const int s = Boxlineno1;
    Chart chart(CoordinateGrid({1.0 * s, 9.0 * s, 1.0 * s, 1.0 * s, 0, {}, text("Time, in minutes")},
                               {0, 1, 0, 0, 0, {}, {}, {}, true}, 400, 90));
    const auto [lowest, lower, median, upper, highest] = summary();
    chart.boxPlot({1.0 * lowest, 1.0 * lower, 1.0 * median, 1.0 * upper, 1.0 * highest}, 0.55, 0.3);
    return chart;
}

void boxplot3::setupquestion()
{
    names = {.box = "boxinput", .shown = "boxans", .firstBox = 6};
    Boxlineno1 = randomInRange(lowhighboxlineno1);
    const auto drawSteps = [this] {
        for (std::size_t index = 0; index < Boxlineno.size(); ++index)
            Boxlineno[index] = randomInRange(lowhighboxlineno[index]);
    };
    // The first draw is always made again. The highest value must stay on the scale, at most 8 divisions on.
    drawSteps();
    // Only the draw with every step at its largest is refused, as 1 + 2 + 2 + 2 + 2 = 9. A sum of
    // 8 puts the highest value at 9 steps, the end of the axis.
    do
        drawSteps();
    while (std::accumulate(Boxlineno.begin(), Boxlineno.end(), 0) > 8);

    const auto [lowest, lower, median, upper, highest] = summary();
    sayBeside(Node(boxplot()).named("boxline"),
              text("The box plot shows how long some students took to finish a puzzle."));
    ask(text("What is the range?"), box(anyCharacter, 4)).equals(highest - lowest).page(53);
    ask(text("What is the interquartile range?"), box(anyCharacter, 4)).equals(upper - lower).page(54);
}

REGISTER_QUESTION(boxplot3);

} // namespace mp
