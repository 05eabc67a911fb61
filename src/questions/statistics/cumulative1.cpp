/*
 * Draws one random grouped table, shows it with the graph's starting point already given, and asks
 * for the other four points. Each is a pair of boxes compared with the upper bound of class k and
 * the cumulative frequency up to it.
 */
#include "questions/statistics/cumulative1.h"

namespace mp {

void cumulative1::setupquestion()
{
    names = {.box = "fpinput", .shown = "cfans"};
    cf = BuildingHeights::draw(randomSource());

    say(column(
        {text("The following grouped frequency table shows the heights of {} buildings:", cf.total).named("cfqutext"),
         centred(cf.table()),
         text("A cumulative frequency graph is drawn from the table. It starts at ({}, 0). Write the other "
              "four points that it is plotted through.",
              cf.classes.bound(0))},
        10));
    sayInColumns(2);
    for (int k = 1; k <= 4; ++k) {
        // Made in its own statement because C++ leaves the order of evaluating arguments open;
        // this way the first coordinate's box is created before the second's.
        const Control x = box(digitsPointAndMinus, 5);
        ask(text("Point {}", k), text("({}, {})", x, box(digitsPointAndMinus, 3)))
            .equalsCoordinates({1.0 * cf.classes.bound(k), 1.0 * cf.cumulative(k)})
            .page(80);
    }
}

REGISTER_QUESTION(cumulative1);

} // namespace mp
