#pragma once

#include "questions/number_b/fraction_question.h"

namespace mp {

// Simplifying fractions.
class fdp1 : public FractionQuestion
{
public:
    // Each fraction is (a × c) / (a × b × c), whose terms have the highest common factor j.
    int U2fqu7a, U2fqu7b, U2fqu7c, U2fqu7j;
    int U2fqu7d, U2fqu7e, U2fqu7f, U2fqu7k;
    int U2fqu7g, U2fqu7h, U2fqu7i, U2fqu7l;

private:
    void setupquestion() override;
};

} // namespace mp
