#pragma once

#include "questions/number_b/fraction_question.h"

namespace mp {

// Converting between improper fractions and mixed numbers.
class fdp4 : public FractionQuestion
{
public:
    int U2fqu8e, U2fqu8f, U2fqu8g; // the first part's answer is e f/g
    int U2fqu8gg;                  // the highest common factor of f and g
    int U2fqu8h, U2fqu8i;          // the second part shows h 1/i

private:
    void setupquestion() override;
};

} // namespace mp
