/*
 * Draws a sum and a difference over shared denominators, then asks for both in simplest form.
 */
#include "questions/number_b/fdp5.h"

#include <numeric>

namespace mp {

void fdp5::setupquestion()
{
    // The sum may reach 1 but not pass it.
    do {
        U2fqu8k = randomInRange({2, 9});
        U2fqu8l = randomInRange({2, 9});
        U2fqu8j = randomInRange({5, 19});
    } while (U2fqu8k + U2fqu8l > U2fqu8j);
    // With n < o <= m the difference is above 0 and below 1.
    do {
        U2fqu8n = randomInRange({2, 9});
        U2fqu8o = randomInRange({2, 9});
        U2fqu8m = randomInRange({1, 19});
    } while (U2fqu8n >= U2fqu8o || U2fqu8o > U2fqu8m);
    // For 2/9 + 4/9 this is gcd(6, 9) = 3, which takes 6/9 to 2/3.
    U2fqu8gggg = std::gcd(U2fqu8k + U2fqu8l, U2fqu8j);
    U2fqu8oo = std::gcd(U2fqu8o - U2fqu8n, U2fqu8m);

    nameCalculations(10, 6);
    sayWorkOutFractions();
    workOut({U2fqu8k, U2fqu8j}, addition, {U2fqu8l, U2fqu8j}).page(127);
    workOut({U2fqu8o, U2fqu8m}, subtraction, {U2fqu8n, U2fqu8m}).page(128);
}

REGISTER_QUESTION(fdp5);

} // namespace mp
