/*
 * Scales eight single-digit factors by tens and tenths, so each part rests on a tables fact.
 */
#include "questions/number_a/mental_method.h"

namespace mp {

// The tables with tens and tenths.
class arithmetic18 : public MentalMethod
{
    void setupquestion() override
    {
        const auto [b1, b2, b3, b4, b5, b6, b7, b8] = drawFactors({2, 9});

        constexpr Filter filter = digitsPointAndMinus;
        askProduct(10 * b1, b2, filter);
        askProduct(10 * b3, 10 * b4, filter);
        askProduct(10 * b5, 10 * b6, filter);
        askProduct(10 * b7, 10 * b8, filter);
        askProduct(b1 / 10.0, b2, filter);
        // Two tenths make hundredths: 0.7 × 0.6 = 0.42.
        askProduct(b3 / 10.0, b4 / 10.0, filter);
        askQuotient(10 * b5, b6, filter);
        // The first argument is the answer: 6 and 40 stand for 240 ÷ 40.
        askQuotient(b7, 10 * b8, filter);
    }
};

REGISTER_QUESTION(arithmetic18);

} // namespace mp
