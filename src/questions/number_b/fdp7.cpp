/*
 * Asks for a unit fraction, a proper fraction and a mixed number of an amount, each amount a
 * multiple of the denominator so that the answer is whole.
 */
#include "questions/number_b/fdp7.h"

namespace mp {

void fdp7::setupquestion()
{
    // Redrawn until g/h and j/k are both proper.
    do {
        U2qu7d = randomInRange({4, 12});
        U2qu7f = randomInRange({3, 12});
        U2qu7g = randomInRange({4, 12});
        U2qu7h = randomInRange({3, 12});
        U2qu7i = randomInRange({3, 12});
        U2qu7j = randomInRange({4, 12});
        U2qu7k = randomInRange({3, 12});
        U2qu7l = randomInRange({3, 12});
        U2qu7m = randomInRange({1, 4});
    } while (U2qu7g >= U2qu7h || U2qu7j >= U2qu7k);
    const MixedNumber third{U2qu7m, {U2qu7j, U2qu7k}};

    say(text("Work out each of these amounts."));
    askShare(field(1, Fraction{U2qu7e, U2qu7d}), field(3, U2qu7d * U2qu7f), U2qu7e * U2qu7f).page(137);
    askShare(field(4, Fraction{U2qu7g, U2qu7h}), field(6, U2qu7h * U2qu7i), U2qu7g * U2qu7i).page(138);
    // For 2 5/8 of 24, k is 8 and l is 3: the improper numerator 21 times 3 gives 63. This needs
    // improper() to keep k as the denominator.
    askShare(field(7, third), field(10, U2qu7k * U2qu7l), third.improper().numerator * U2qu7l).page(139);
}

REGISTER_QUESTION(fdp7);

} // namespace mp
