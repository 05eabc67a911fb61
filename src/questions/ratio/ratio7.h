#pragma once

#include "questions/ratio/proportion_question.h"

namespace mp {

// Inverse proportion: Y = k ÷ X, A = k ÷ B², P = k ÷ √Q.
class ratio7 : public ProportionQuestion
{
public:
    ratio7() : ProportionQuestion(Proportion::Inverse) {}

private:
    int firstPage() const override { return 298; }
};

} // namespace mp
