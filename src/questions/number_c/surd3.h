#pragma once

#include "questions/number_c/surd_question.h"

namespace mp {

// Rationalising the denominator.
class surd3 : public SurdQuestion
{
public:
    surd3() : SurdQuestion(5) {}

    int U2qu4e;         // 1 over √e
    int U2qu4f, U2qu4g; // 1 over (√f + g)

private:
    void setupquestion() override;
};

} // namespace mp
