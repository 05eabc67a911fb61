/*
 * Asks for 10%, 50% and two drawn percentages of multiples of ten.
 */
#include "questions/number_b/fdp8.h"

namespace mp {

void fdp8::setupquestion()
{
    constexpr Range tens{4, 12};
    constexpr Range halfPercentage{10, 45};
    U2qu7h = randomInRange(tens);
    U2qu7i = randomInRange(tens);
    // Doubling gives even percentages from 20 to 90.
    U2qu7j = 2 * randomInRange(halfPercentage);
    U2qu7k = randomInRange(tens);
    U2qu7l = 2 * randomInRange(halfPercentage);
    U2qu7m = randomInRange(tens);

    const auto askPercentage = [this](int firstField, int percentage, int amount) -> Part& {
        // Dividing by 100.0 and not 100 keeps the tenths: 34% of 70 is 2380 / 100.0 = 23.8. Each
        // part uses two fields, so callers step firstField by 2.
        return askShare(maths("{}%", field(firstField, percentage)), field(firstField + 1, amount),
                        percentage * amount / 100.0);
    };
    say(text("Work out each of these amounts."));
    askPercentage(1, 10, 10 * U2qu7h).page(140);
    askPercentage(3, 50, 10 * U2qu7i).page(141);
    askPercentage(5, U2qu7j, 10 * U2qu7k).page(142);
    askPercentage(7, U2qu7l, 10 * U2qu7m).page(143);
}

REGISTER_QUESTION(fdp8);

} // namespace mp
