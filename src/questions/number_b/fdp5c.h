#pragma once

#include "questions/number_b/mixed_number_question.h"

namespace mp {

// Adding and subtracting mixed numbers. The subtraction never needs borrowing.
class fdp5c : public MixedNumberQuestion
{
    void setupquestion() override;
};

} // namespace mp
