#pragma once

#include "questions/number_b/amount_question.h"

namespace mp {

// Increasing and decreasing by a percentage.
class fdp9 : public AmountQuestion
{
public:
    int U2qu7i, U2qu7j; // 10 × j is increased by i%
    int U2qu7k, U2qu7l; // 10 × l is decreased by k%

private:
    void setupquestion() override;
};

} // namespace mp
