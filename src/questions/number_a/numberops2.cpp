/*
 * Draws whole numbers, prints them as decimals and asks the four sums in part order. The answers
 * are worked out on the integers and divided by 10 or 100 last.
 */
#include "questions/number_a/numberops2.h"

namespace mp {

void numberops2::setupquestion()
{
    U2fqu1i = randomInRange({3, 30});
    U2fqu1j = randomInRange({3, 30});
    do {
        U2fqu1k = randomInRange({3, 30});
        U2fqu1l = randomInRange({3, 30});
    } while (U2fqu1k <= U2fqu1l);
    U2fqu1m = randomInRange({11, 30});
    U2fqu1n = randomInRange({11, 30});
    U2fqu1o = randomInRange({4, 9});
    U2fqu1p = randomInRange({3, 9});
    // Tenths times tenths are hundredths: p = 4 and o = 6 make 24, asked as 0.24 ÷ 0.4 with the
    // answer 0.6.
    U2fqu1pp = U2fqu1p * U2fqu1o;

    // The fixed place keeps a whole value in decimal form, so 20 tenths read 2.0.
    const auto onePlace = [](int tenths) { return fixedText(tenths / 10.0, 1); };
    U2fqu1qu5 = maths("{} + {}", onePlace(U2fqu1i), onePlace(U2fqu1j));
    U2fqu1qu6 = maths("{} - {}", U2fqu1k / 10.0, U2fqu1l / 10.0);
    U2fqu1qu7 = maths("{} x {}", onePlace(U2fqu1m), onePlace(U2fqu1n));
    U2fqu1qu8 = maths("{} ÷ {}", fixedText(U2fqu1pp / 100.0, 2), onePlace(U2fqu1p));
    workOut(U2fqu1qu5, (U2fqu1i + U2fqu1j) / 10.0).page(217);
    workOut(U2fqu1qu6, (U2fqu1k - U2fqu1l) / 10.0).page(218);
    workOut(U2fqu1qu7, U2fqu1m * U2fqu1n / 100.0).page(219);
    workOut(U2fqu1qu8, U2fqu1o / 10.0).page(220);
}

REGISTER_QUESTION(numberops2);

} // namespace mp
