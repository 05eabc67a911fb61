/*
 * Checks drawn factors for repeats and joins digits into a number.
 */
#include "questions/number_a/whole_numbers.h"

#include <algorithm>

namespace mp {

bool neighboursDiffer(std::span<const int> factors)
{
    // Fewer than three values have nothing to compare and pass.
    for (std::size_t i = 2; i < factors.size(); ++i)
        if (factors[i] == factors[i - 2])
            return false;
    return true;
}

int fromDigits(std::span<const int> figures)
{
    // An empty list gives 0.
    int number = 0;
    for (const int figure : figures)
        number = 10 * number + figure;
    return number;
}

} // namespace mp
