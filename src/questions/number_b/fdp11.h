#pragma once

#include "questions/number_b/amount_question.h"

namespace mp {

// Reverse percentages.
class fdp11 : public AmountQuestion
{
public:
    int U2qu7k, U2qu7l; // 100 × l was decreased by k%
    int U2qu7m, U2qu7n; // 100 × n was increased by m%

    // The question about that many hundreds, changed by a percentage that is negative for a decrease.
    static Node problem(int change, int hundreds);

private:
    void setupquestion() override;
};

} // namespace mp
