#pragma once

#include "questions/number_b/fraction_question.h"

namespace mp {

// Adding and subtracting fractions that have different denominators.
class fdp5b : public FractionQuestion
{
public:
    int U2fqu8k, U2fqu8i, U2fqu8l, U2fqu8j; // k/i + l/j
    int U2fqu8m, U2fqu8o, U2fqu8n, U2fqu8p; // m/o − n/p
    int U2fqu8gggg, U2fqu8oo;               // what each result is divided by to simplify it

private:
    void setupquestion() override;
};

} // namespace mp
