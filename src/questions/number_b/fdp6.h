#pragma once

#include "questions/number_b/mixed_number_question.h"

namespace mp {

// Multiplying and dividing fractions, then mixed numbers.
class fdp6 : public MixedNumberQuestion
{
public:
    int U2fqu8q, U2fqu8p, U2fqu8s, U2fqu8r; // q/p × s/r
    int U2fqu8t, U2fqu8u, U2fqu8w, U2fqu8v; // t/u ÷ w/v
    int U2fqu8ooo, U2fqu8oooo;              // what each result is divided by to simplify it

private:
    void setupquestion() override;
};

} // namespace mp
