/*
 * Asks for two drawn numbers to be rounded to decimal places. Each is drawn once as a Decimal, and
 * the prompt, the stored double and the right answer all come from it.
 */
#include "questions/number_c/dpsf.h"

namespace mp {

void dpsf::setupquestion()
{
    // The question shows 8 significant figures, and those digits are the value: nothing hidden decides the answer.
    U2qu1o = randomInRange({1, 2});
    U2qu1q = randomInRange({1, 2});
    shownM = drawValue(U2qu1o, 8).paddedTo(8);
    U2qu1o2 = randomInRange({1, 2});
    U2qu1q2 = randomInRange({3, 4});
    shownM2 = drawValue(U2qu1o2, 8).paddedTo(8);
    U2qu1m = shownM.value();
    U2qu1m2 = shownM2.value();

    const auto question = [](const Decimal& value, int places) { return text("{}, to {} d.p.", value.text(), places); };
    say(text("Round each number to the number of decimal places (d.p.) given."));
    // Rounding starts from the Decimal, not from U2qu1m, since a double cannot hold most decimal
    // fractions exactly.
    askRounded({"U2qu1dqu", "U2qu1ansbox4", "U2hqu1ans4"}, question(shownM, U2qu1q), shownM.roundedToPlaces(U2qu1q))
        .page(83);
    askRounded({"U2qu1fqu", "U2qu1ansbox6", "U2hqu1ans6"}, question(shownM2, U2qu1q2), shownM2.roundedToPlaces(U2qu1q2))
        .page(84);
}

REGISTER_QUESTION(dpsf);

} // namespace mp
