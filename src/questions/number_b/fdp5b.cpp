/*
 * Draws a sum and a difference of fractions, redrawing each until its result suits, then asks for
 * both.
 */
#include "questions/number_b/fdp5b.h"

namespace mp {

void fdp5b::setupquestion()
{
    Fraction sum;
    // All four numbers are drawn again together, as the test is on the whole sum: 2/4 + 2/5 = 9/10
    // is kept, 3/4 + 2/5 is not.
    do {
        U2fqu8k = randomInRange({2, 9});
        U2fqu8i = randomInRange({2, 4});
        U2fqu8l = randomInRange({2, 9});
        U2fqu8j = randomInRange({5, 9});
        sum = Fraction{U2fqu8k, U2fqu8i} + Fraction{U2fqu8l, U2fqu8j};
    } while (!sum.isProper());
    Fraction difference;
    // The first fraction is below 1 and the difference above 0, so the second fraction is below 1
    // too.
    do {
        U2fqu8m = randomInRange({2, 12});
        U2fqu8o = randomInRange({2, 12});
        U2fqu8n = randomInRange({2, 9});
        U2fqu8p = randomInRange({2, 12});
        difference = Fraction{U2fqu8m, U2fqu8o} - Fraction{U2fqu8n, U2fqu8p};
    } while (U2fqu8m >= U2fqu8o || difference.numerator <= 0);
    U2fqu8gggg = sum.commonFactor();
    U2fqu8oo = difference.commonFactor();

    nameCalculations(10, 6);
    sayWorkOutFractions();
    workOut({U2fqu8k, U2fqu8i}, addition, {U2fqu8l, U2fqu8j}).page(129);
    workOut({U2fqu8m, U2fqu8o}, subtraction, {U2fqu8n, U2fqu8p}).page(130);
}

REGISTER_QUESTION(fdp5b);

} // namespace mp
