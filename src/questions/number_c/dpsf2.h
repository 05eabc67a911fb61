#pragma once

#include "questions/number_c/rounding_question.h"

namespace mp {

// Rounding to 1 or 2, and to 3 or 4, significant figures.
class dpsf2 : public RoundingQuestion
{
public:
    // The values to round, as doubles and as the digits on show, and the significant figures asked for.
    double U2qu1n = 0, U2qu1n2 = 0;
    Decimal shownN{0, 0}, shownN2{0, 0};
    int U2qu1p = 0, U2qu1r = 0, U2qu1p2 = 0, U2qu1r2 = 0;

private:
    void setupquestion() override;
};

} // namespace mp
