#pragma once

#include "questions/ratio/proportion_question.h"

namespace mp {

// Direct proportion: Y = kX, A = kB², P = k√Q.
class ratio6 : public ProportionQuestion
{
public:
    ratio6() : ProportionQuestion(Proportion::Direct) {}

private:
    int firstPage() const override { return 294; }
};

} // namespace mp
