#pragma once

#include "questions/number_b/amount_question.h"

namespace mp {

// A percentage of an amount.
class fdp8 : public AmountQuestion
{
public:
    int U2qu7h;         // 10% of 10 × h
    int U2qu7i;         // 50% of 10 × i
    int U2qu7j, U2qu7k; // j% of 10 × k
    int U2qu7l, U2qu7m; // l% of 10 × m

private:
    void setupquestion() override;
};

} // namespace mp
