#pragma once

#include "questions/number_b/amount_question.h"

namespace mp {

// Percentage change. It is never a fall.
class fdp10 : public AmountQuestion
{
public:
    int U2qu7i, U2qu7j; // from 10 × j to i × j
    int U2qu7k, U2qu7l; // from 10 × l to k × l

private:
    void setupquestion() override;
};

} // namespace mp
