/*
 * Draws densities and widths for four classes, plots the histogram, and asks for two frequencies
 * as areas: the whole first bar, and everything to the right of 40. The width ranges keep 40 at
 * the start of class 3 or inside it, and both the calculation and the shading rely on that.
 */
#include "questions/statistics/histogram3.h"

#include <numeric>

namespace mp {

int histogram3::bound(int k) const
{
    return 10 * std::accumulate(histobarWidth.begin(), histobarWidth.begin() + k, 0);
}

int histogram3::frequencyAbove() const
{
    // Widths 1, 2, 4, 1 give bounds 0, 10, 30, 70, 80, so 3 tens of class 3 lie above 40. With
    // densities 4 and 6 the result is 10 × 3 × 4 + 10 × 1 × 6 = 180.
    return 10 * tensOfClass3Above() * histobar[2] + 10 * histobarWidth[3] * histobar[3];
}

Chart histogram3::histogram(bool firstBar, bool above) const
{
    Chart chart(CoordinateGrid({0, 100, 10, 10, 5, {}, text("Time, $t$ (minutes)")},
                               {0, 10, 1, 1, 0, {}, text("Frequency density")}, 380, 260));
    for (int k = 1; k <= 4; ++k)
        chart.bar(bound(k - 1), bound(k), histobar[k - 1], firstBar && k == 1 ? Ink::Shade : Ink::Tint);
    if (above) {
        // The first rectangle starts at 40 rather than at bound 2, which may be 30, so only the
        // counted part of class 3 is shaded.
        chart.shade({{askedAbove, 0},
                     {1.0 * bound(3), 0},
                     {1.0 * bound(3), 1.0 * histobar[2]},
                     {askedAbove, 1.0 * histobar[2]}});
        chart.shade({{1.0 * bound(3), 0},
                     {1.0 * bound(4), 0},
                     {1.0 * bound(4), 1.0 * histobar[3]},
                     {1.0 * bound(3), 1.0 * histobar[3]}});
        chart.polyline({{askedAbove, 0}, {askedAbove, 10}}, {Ink::Red, 1.8});
    }
    return chart;
}

void histogram3::setupquestion()
{
    names = {.box = "histointerpret", .shown = "histans"};
    for (std::size_t k = 0; k < histobar.size(); ++k)
        histobar[k] = randomInRange(lowhighdensity[k]);
    for (std::size_t k = 0; k < histobarWidth.size(); ++k)
        histobarWidth[k] = randomInRange(lowhighwidth[k]);

    sayBeside(Node(histogram()).named("histobarq"),
              text("The histogram shows how long some people waited at a doctor's surgery."));
    ask(text("How many people waited between 0 and 10 minutes?"), box("histointerpret2", anyCharacter, 4))
        .equals(10 * histobar[0])
        .page(177);
    ask(text("Estimate how many people waited more than 40 minutes."), box("histointerpret1", anyCharacter, 4))
        .equals(frequencyAbove())
        .page(178);
}

REGISTER_QUESTION(histogram3);

} // namespace mp
