#pragma once

#include "questions/number_c/bounds_question.h"

namespace mp {

// The upper and lower bounds of two numbers rounded to the nearest integer.
class bounds1 : public BoundsQuestion
{
    void setupquestion() override;
};

} // namespace mp
