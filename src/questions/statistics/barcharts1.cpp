/*
 * Draws a bar chart of random heights, then asks for the total and for the fraction outside one
 * bar. The second part depends on the first: its expected fraction is rebuilt from the total that
 * the student typed, if that total is usable.
 */
#include "questions/statistics/barcharts1.h"

#include "sheet/coordinate_grid.h"

#include <numeric>

namespace mp {

Node barcharts1::barChart() const
{
    GridAxis fruit{0, 4, 1, 0, 0, {}, text("Favourite fruit")};
    for (const char* name : fruits)
        fruit.categories.push_back(text(name));
    Chart chart(CoordinateGrid(fruit, {0, 10, 1, 1, 0, {}, text("Number of students")}, 400, 300));
    // Categories count from 1 on the axis but from 0 in the array.
    for (int category = 1; category <= 4; ++category)
        chart.categoryBar(category, bar[category - 1]);
    return chart;
}

void barcharts1::setupquestion()
{
    names = {.box = "freqinput", .shown = "baransa", .firstBox = 7};
    for (int& height : bar)
        height = randomInRange(lowhighbar);
    const int total = std::accumulate(bar.begin(), bar.end(), 0);
    const int third = bar[2];

    sayBeside(Node(barChart()).named("barmove"),
              text("Some students were asked which fruit they like best. The bar chart shows their answers."));
    const Part& counted = ask(text("How many students were asked altogether?"), box(digits, 3)).equals(total);
    // For bars of 3, 5, 4 and 8 the total is 20, so the fraction is 16/20. A student who typed 18
    // as the total is judged against 14/18 instead.
    ask(text("What fraction of the students did not choose {}?", fruits[2]), fractionBoxes(digits))
        .equalsAnyFraction({total - third, total})
        // Judged on the student's own total, unless that is smaller than the grapes' bar and gives no fraction.
        .followsThrough(counted, [third](Part& part, const Entry& own) {
            const double typed = own.integer(0);
            // Written as a negated range so that a NaN is refused too. The upper limit keeps the
            // value within what the cast to int can hold.
            if (!(typed >= third && typed <= 1e6))
                return false;
            const int owned = static_cast<int>(typed);
            part.equalsAnyFraction({owned - third, owned});
            return true;
        });
}

REGISTER_QUESTION(barcharts1);

} // namespace mp
