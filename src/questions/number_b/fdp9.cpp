/*
 * Asks for one percentage increase and one decrease of a multiple of ten.
 */
#include "questions/number_b/fdp9.h"

namespace mp {

void fdp9::setupquestion()
{
    U2qu7i = 5 * randomInRange({5, 19});
    U2qu7j = randomInRange({4, 12});
    U2qu7k = 5 * randomInRange({5, 19});
    U2qu7l = randomInRange({4, 12});

    // The 10 of the amount cancels against the 100: 70 up by 35% is 7 * 135 / 10.0 = 94.5.
    askFor(field(1, text("Increase {} by {}%", 10 * U2qu7j, U2qu7i)), U2qu7j * (100 + U2qu7i) / 10.0, noUnit)
        .onOneLine()
        .page(144);
    askFor(field(2, text("Decrease {} by {}%", 10 * U2qu7l, U2qu7k)), U2qu7l * (100 - U2qu7k) / 10.0, noUnit)
        .onOneLine()
        .page(145);
}

REGISTER_QUESTION(fdp9);

} // namespace mp
