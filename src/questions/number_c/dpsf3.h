#pragma once

#include "questions/number_c/rounding_question.h"

namespace mp {

// Rounding to the nearest whole number, 10, 100 and 1000.
class dpsf3 : public RoundingQuestion
{
public:
    // The four values, each with at most three decimals.
    double U2qu1n = 0, U2qu1n2 = 0, U2qu1n3 = 0, U2qu1n4 = 0;

private:
    void setupquestion() override;
};

} // namespace mp
