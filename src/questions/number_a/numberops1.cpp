/*
 * Draws whole numbers, builds four sums from them and asks those in order. The order matters,
 * because each call of workOut takes the next part number for its names.
 */
#include "questions/number_a/numberops1.h"

namespace mp {

void numberops1::setupquestion()
{
    U2fqu1a = randomInRange({3, 30});
    U2fqu1b = randomInRange({3, 30});
    // Both terms are drawn again until the difference is at least 1.
    do {
        U2fqu1c = randomInRange({3, 30});
        U2fqu1d = randomInRange({3, 30});
    } while (U2fqu1c <= U2fqu1d);
    U2fqu1e = randomInRange({10, 30});
    U2fqu1f = randomInRange({10, 30});
    U2fqu1g = randomInRange({12, 30});
    U2fqu1h = randomInRange({3, 12});
    // The dividend is made from the quotient, so the division is exact: h = 4 and g = 15 ask 60 ÷
    // 4.
    U2fqu1hh = U2fqu1h * U2fqu1g;

    U2fqu1qu1 = maths("{} + {}", U2fqu1a, U2fqu1b);
    U2fqu1qu2 = maths("{} - {}", U2fqu1c, U2fqu1d);
    U2fqu1qu3 = maths("{} x {}", U2fqu1e, U2fqu1f);
    U2fqu1qu4 = maths("{} ÷ {}", U2fqu1hh, U2fqu1h);
    workOut(U2fqu1qu1, U2fqu1a + U2fqu1b).page(213);
    workOut(U2fqu1qu2, U2fqu1c - U2fqu1d).page(214);
    workOut(U2fqu1qu3, U2fqu1e * U2fqu1f).page(215);
    workOut(U2fqu1qu4, U2fqu1g).page(216);
}

REGISTER_QUESTION(numberops1);

} // namespace mp
