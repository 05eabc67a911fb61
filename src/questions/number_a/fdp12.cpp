/*
 * Draws three recurring decimals and asks for each as a fraction, taking both the printed decimal
 * and its denominator from the same object.
 */
#include "questions/number_a/fdp12.h"

#include "sheet/stem.h"

namespace mp {

void fdp12::setupquestion()
{
    U2qu7a = {randomInRange({1, 8})};
    // A block of 99 would make 99 / 99, which is 1.
    do
        U2qu7b = {randomInRange({11, 259})};
    while (U2qu7b.block % 10 == 0 || U2qu7b.block == 99);
    do
        U2qu7c = {randomInRange({1, 19}), 1};
    while (U2qu7c.block == 10);

    names.box = "U2qu7ansbox";
    int part = 0;
    for (const RecurringDecimal& decimal : {U2qu7a, U2qu7b, U2qu7c}) {
        // A block of 12 after one zero is 12 / 990, which becomes 2 / 165.
        const Fraction answer = Fraction{decimal.block, decimal.denominator()}.lowestTerms();
        const Node written = decimal.written().named("U2qu7box" + std::to_string(++part));
        ask(text("Write as a fraction:"), maths("{} = {}", written, fractionBoxes(digitsPointAndMinus, 4)))
            .equalsAnyFraction(answer)
            .shows(Stem{"U2hqu7ans"}(2 * part - 1, answer))
            .page(149 + part);
    }
}

REGISTER_QUESTION(fdp12);

} // namespace mp
