#pragma once

#include "questions/number_b/amount_question.h"

namespace mp {

// A sum of money that changes by the same percentage each year.
struct Compounding {
    int pounds;
    int change; // negative for a loss
    int years;

    double exact() const;
    // A half penny goes up.
    double toThePenny() const;
};

// Compound growth and depreciation.
class fdp14 : public AmountQuestion
{
public:
    int U2qu7a, U2qu7b, U2qu7f; // a hundred pounds gains b% a year for f years
    int U2qu7c, U2qu7d, U2qu7e; // c thousand pounds loses d% a year for e years

    Compounding savings() const { return {100 * U2qu7a, U2qu7b, U2qu7f}; }
    Compounding car() const { return {1000 * U2qu7c, -U2qu7d, U2qu7e}; }

private:
    void setupquestion() override;
};

} // namespace mp
