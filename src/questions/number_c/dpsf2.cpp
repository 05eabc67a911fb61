/*
 * Asks for two drawn numbers to be rounded to significant figures. drawPower picks the power
 * handed to drawValue, and the padded Decimal then feeds the prompt, the stored double and the
 * answer.
 */
#include "questions/number_c/dpsf2.h"

namespace mp {

void dpsf2::setupquestion()
{
    // Below 0.1 or below 10, with the same chance.
    const auto drawPower = [this] {
        // The range includes 0, which is thrown back, so the result is -1 or 1.
        int power;
        do
            power = randomInRange({-1, 1});
        while (power == 0);
        return power;
    };
    U2qu1p = drawPower();
    U2qu1r = randomInRange({1, 2});
    shownN = drawValue(U2qu1p, 8).paddedTo(8);
    U2qu1p2 = drawPower();
    U2qu1r2 = randomInRange({3, 4});
    shownN2 = drawValue(U2qu1p2, 8).paddedTo(8);
    U2qu1n = shownN.value();
    U2qu1n2 = shownN2.value();

    const auto question = [](const Decimal& value, int figures) {
        return text("{}, to {} s.f.", value.text(), figures);
    };
    say(text("Round each number to the number of significant figures (s.f.) given."));
    askRounded({"U2qu1equ", "U2qu1ansbox5", "U2hqu1ans5"}, question(shownN, U2qu1r), shownN.roundedToFigures(U2qu1r))
        .page(85);
    askRounded({"U2qu1gqu", "U2qu1ansbox7", "U2hqu1ans7"}, question(shownN2, U2qu1r2),
               shownN2.roundedToFigures(U2qu1r2))
        .page(86);
}

REGISTER_QUESTION(dpsf2);

} // namespace mp
