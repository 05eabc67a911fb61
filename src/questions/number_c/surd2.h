#pragma once

#include "questions/number_c/surd_question.h"

namespace mp {

// Calculating with surds.
class surd2 : public SurdQuestion
{
public:
    surd2() : SurdQuestion(10) {}

    int U2qu4h, U2qu4i, U2qu4j; // h√i + √(i × j²)
    int U2qu4k, U2qu4l, U2qu4m; // k√l − √(l × m²)
    int U2qu4n, U2qu4o;         // √(n² × o) ÷ √o
    int U2qu4p;                 // √p × √p
    int U2qu4q, U2qu4s;         // √q(s + √q)

private:
    void setupquestion() override;
};

} // namespace mp
