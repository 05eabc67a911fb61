#pragma once

#include "questions/number_b/amount_question.h"

namespace mp {

// A fraction of an amount.
class fdp7 : public AmountQuestion
{
public:
    int U2qu7e = 1, U2qu7d, U2qu7f;     // e/d of d × f
    int U2qu7g, U2qu7h, U2qu7i;         // g/h of h × i
    int U2qu7m, U2qu7j, U2qu7k, U2qu7l; // m j/k of k × l

private:
    void setupquestion() override;
};

} // namespace mp
