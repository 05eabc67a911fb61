#pragma once

#include "questions/number_b/amount_question.h"

namespace mp {

// Simple interest.
class fdp13 : public AmountQuestion
{
public:
    int U2qu7a, U2qu7b;         // a hundred pounds at b% for a year
    int U2qu7c, U2qu7d, U2qu7e; // c hundred pounds at d% for e years

private:
    void setupquestion() override;
};

} // namespace mp
