/*
 * Draws eight negative numbers through pointers to the members, then asks a sum, a difference, a
 * product and a quotient in part order.
 */
#include "questions/number_a/numberops3.h"

namespace mp {

void numberops3::setupquestion()
{
    // These reversed pairs draw -29 to -4, and -11 to -4.
    for (int* term : {&U2fqu1q, &U2fqu1r, &U2fqu1s, &U2fqu1t})
        *term = randomInRange({-3, -30});
    for (int* factor : {&U2fqu1u, &U2fqu1v, &U2fqu1w, &U2fqu1x})
        *factor = randomInRange({-3, -12});
    // The product of two negatives is positive, so w = -6 and x = -4 ask 24 ÷ -4.
    U2fqu1xx = U2fqu1x * U2fqu1w;

    workOut(maths("{} + {}", U2fqu1q, U2fqu1r), U2fqu1q + U2fqu1r).page(221);
    workOut(maths("{} - {}", U2fqu1s, U2fqu1t), U2fqu1s - U2fqu1t).page(222);
    workOut(maths("{} x {}", U2fqu1u, U2fqu1v), U2fqu1u * U2fqu1v).page(223);
    workOut(maths("{} ÷ {}", U2fqu1xx, U2fqu1x), U2fqu1w).page(224);
}

REGISTER_QUESTION(numberops3);

} // namespace mp
