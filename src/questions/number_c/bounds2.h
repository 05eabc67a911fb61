#pragma once

#include "questions/number_c/bounds_question.h"

namespace mp {

// The upper and lower bounds of the sum, difference, product and quotient of two rounded numbers.
class bounds2 : public BoundsQuestion
{
public:
    // The bounds of the product and the quotient to 1 decimal place, as values and as the texts that are marked.
    double uppermult2 = 0, upperdiv2 = 0, lowermult2 = 0, lowerdiv2 = 0;
    std::string uppermult, upperdiv, lowermult, lowerdiv;

private:
    void setupquestion() override;
};

} // namespace mp
