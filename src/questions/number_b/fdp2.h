#pragma once

#include "questions/number_b/fraction_question.h"

namespace mp {

// Converting between fractions, decimals and percentages.
class fdp2 : public FractionQuestion
{
public:
    // The values of the three parts, by the form that each is to be written in.
    struct Conversions {
        Fraction toDecimal;
        Fraction toFraction;
        Fraction toPercentage;
    };

    int U2fqu7m; // which of the six sets

    const Conversions& conversions() const;

private:
    void setupquestion() override;
};

} // namespace mp
