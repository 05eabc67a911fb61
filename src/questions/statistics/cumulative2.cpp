/*
 * Draws a table, shows only its cumulative frequency graph, and asks for two estimates read from
 * it. The exact quartiles and count are worked out first and kept in members; the parts then
 * accept a band around them.
 */
#include "questions/statistics/cumulative2.h"

#include <cmath>

namespace mp {

void cumulative2::setupquestion()
{
    names = {.box = "cfinput", .shown = "cfans", .firstBox = 9};
    cfb = BuildingHeights::draw(randomSource());
    const int total = cfb.total;
    // A total of 15 gives positions 4 and 12; a total of 20 gives 21/4 and 63/4, which Exact keeps
    // as fractions.
    LQpos = Exact(total + 1, 4);
    UQpos = Exact(3 * (total + 1), 4);
    LQvalue = cfb.heightAt(LQpos);
    UQvalue = cfb.heightAt(UQpos);
    demolish = Exact(total) - cfb.countUpTo(demolishedAbove);

    sayBeside(Node(cfb.graph()).named("cfplot"),
              text("The cumulative frequency graph shows the heights of {} buildings, in cm.", total));
    // Both bands stand on the exact estimate; the cross shows the whole numbers that the pages end in.
    const double range = (UQvalue - LQvalue).value();
    ask(text("Estimate the interquartile range of the heights."), text("{} cm", box(anyCharacter, 6)))
        .equalsInBand(range - 1000, range + 1000, Ends::Closed, cut(UQvalue) - cut(LQvalue))
        .refuses({numberText(std::floor(range + 1000) + 1)})
        .page(81);
    ask(text("Buildings taller than 9000 cm are to be demolished. Estimate how many buildings that is."),
        box(anyCharacter, 4))
        .equalsInBand(demolish.value() - 1.5, demolish.value() + 1.5, Ends::Closed, cut(demolish))
        .refuses({numberText(std::floor(demolish.value() + 1.5) + 1)})
        .page(82);
}

REGISTER_QUESTION(cumulative2);

} // namespace mp
