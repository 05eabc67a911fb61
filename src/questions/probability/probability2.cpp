/*
 * Asks the same kind of question twice, through one lambda that turns a pair of drawn numbers into
 * a bag and its green balls.
 */
#include "questions/probability/probability2.h"

namespace mp {

void probability2::setupquestion()
{
    // Redrawn until the bags differ in both numbers.
    do {
        probability1b = randomInRange({4, 9});
        probability2b = randomInRange({3, 6});
        probability1bb = randomInRange({4, 9});
        probability2bb = randomInRange({3, 6});
    } while (probability1b == probability1bb || probability2b == probability2bb);

    // With n = 4 and f = 3 the bag has 120 balls and a frequency of 0.3, so 4 x 3 x 3 = 36 are
    // green; the factor of 10 keeps that count whole.
    const auto bag = [this](const char* name, int n, int f, int page) {
        ask(text("In a different bag there are {} balls. The relative frequency of picking out a green is {}. How many "
                 "green balls are there?",
                 n * f * 10, fixedText(f / 10.0, 1))
                .named(name),
            box(std::string("probinput10") + (page == 251 ? "b" : ""), digitsPointAndMinus))
            .onOneLine()
            .equals(n * f * f)
            .page(page);
    };
    bag("probtext2", probability1b, probability2b, 250);
    bag("probtext2b", probability1bb, probability2bb, 251);
}

REGISTER_QUESTION(probability2);

} // namespace mp
