#pragma once

#include "questions/number_b/amount_question.h"

namespace mp {

// The percentage of a hundred-square that is shaded.
class fdp15 : public AmountQuestion
{
public:
    int U2qu7a; // the shaded squares

private:
    void setupquestion() override;
};

} // namespace mp
