#pragma once

#include "questions/number_a/whole_numbers.h"

namespace mp {

// The base of the questions that ask for products and quotients in one sentence each.
class MentalMethod : public NumeracyQuestion
{
protected:
    // The factors of four products, each unlike the same factor of the product before.
    std::array<int, 8> drawFactors(Range range)
    {
        std::array<int, 8> factors;
        do
            for (int& factor : factors)
                factor = randomInRange(range);
        while (!neighboursDiffer(factors));
        return factors;
    }

    void askProduct(double a, double b, Filter filter = digits)
    {
        ask(text("What is {} x {}?", a, b), filter).equals(a * b);
    }

    void askQuotient(int quotient, int divisor, Filter filter = digits)
    {
        ask(text("What is {} ÷ {}?", quotient * divisor, divisor), filter).equals(quotient);
    }
};

} // namespace mp
