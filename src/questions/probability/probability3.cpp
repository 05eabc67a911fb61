/*
 * Asks twice for the probability of the other outcome, first from a decimal in tenths and then
 * from a fraction.
 */
#include "questions/probability/probability3.h"

namespace mp {

void probability3::setupquestion()
{
    // At 5 tenths, head and tail would have the same probability, and copying the given number
    // would be right.
    do
        probability1b = randomInRange({4, 9});
    while (probability1b == 5);
    probability1bb = randomInRange({4, 9});
    probability2bb = randomInRange({3, 6});

    names = {.box = "probinput", .shown = "probaans", .firstBox = 10};
    ask(text("The probability of getting a head on a biased coin is {}. What is the probability of getting a tail?",
             fixedText(probability1b / 10.0, 1))
            .named("probtext2"),
        box(digitsPointAndMinus))
        .onOneLine()
        .equals((10 - probability1b) / 10.0)
        .page(252);
    // The fraction is built from its two parts and not simplified: 4 and 6 give 4/10, with 6/10
    // for not red. Neither part can be 0, so red is neither impossible nor certain.
    const Node given = frac(Node(probability1bb).named("probtext3"), Node(total()).named("probtext4"));
    ask(text("The probability that a counter taken from a bag is red is {}. What is the probability that it is not "
             "red? Give your answer as a fraction.",
             given),
        fractionBoxes(digitsPointAndMinus))
        .equalsAnyFraction({probability2bb, total()})
        .page(253);
}

REGISTER_QUESTION(probability3);

} // namespace mp
