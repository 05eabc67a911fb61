#pragma once

#include "questions/number_b/fraction_question.h"

namespace mp {

// Adding and subtracting fractions that have the same denominator.
class fdp5 : public FractionQuestion
{
public:
    int U2fqu8k, U2fqu8l, U2fqu8j; // k/j + l/j
    int U2fqu8o, U2fqu8n, U2fqu8m; // o/m − n/m
    int U2fqu8gggg, U2fqu8oo;      // what each result is divided by to simplify it

private:
    void setupquestion() override;
};

} // namespace mp
