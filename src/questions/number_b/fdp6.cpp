/*
 * Asks four calculations: a product and a quotient of fractions, then the same with mixed numbers.
 */
#include "questions/number_b/fdp6.h"

#include <numeric>

namespace mp {

void fdp6::setupquestion()
{
    U2fqu8p = randomInRange({3, 12});
    // The upper limit is the denominator less 1, so the denominator is drawn first and the
    // fraction is proper.
    U2fqu8q = randomInRange({1, U2fqu8p - 1});
    U2fqu8r = randomInRange({3, 12});
    U2fqu8s = randomInRange({1, U2fqu8r - 1});
    U2fqu8ooo = std::gcd(U2fqu8q * U2fqu8s, U2fqu8p * U2fqu8r);

    U2fqu8t = randomInRange({1, 3});
    U2fqu8u = randomInRange({10, 20});
    U2fqu8v = randomInRange({2, 4});
    U2fqu8w = randomInRange({1, U2fqu8v - 1});
    // Dividing multiplies crosswise: 1/10 ÷ 1/2 is 2/10, with common factor 2.
    U2fqu8oooo = std::gcd(U2fqu8t * U2fqu8v, U2fqu8u * U2fqu8w);

    do
        drawEarlier(multiplication);
    while (U2fqu8ag == 0);
    // The quotient must be more than 1 and not whole, so no answer box holds 0.
    do
        drawLater(division);
    while (U2fqu8aib == 0 || U2fqu8agb == 0);

    nameCalculations(18, 10);
    sayWorkOutFractions();
    workOut({U2fqu8q, U2fqu8p}, multiplication, {U2fqu8s, U2fqu8r}).page(133);
    workOut({U2fqu8t, U2fqu8u}, division, {U2fqu8w, U2fqu8v}).page(134);
    askMixedNumbers(multiplication, division, 135);
}

REGISTER_QUESTION(fdp6);

} // namespace mp
