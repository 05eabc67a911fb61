#pragma once

#include "questions/number_c/rounding_question.h"

namespace mp {

// Rounding to 1 or 2, and to 3 or 4, decimal places.
class dpsf : public RoundingQuestion
{
public:
    // The values to round, as doubles and as the digits on show, and the decimal places asked for.
    double U2qu1m = 0, U2qu1m2 = 0;
    Decimal shownM{0, 0}, shownM2{0, 0};
    int U2qu1o = 0, U2qu1q = 0, U2qu1o2 = 0, U2qu1q2 = 0;

private:
    void setupquestion() override;
};

} // namespace mp
