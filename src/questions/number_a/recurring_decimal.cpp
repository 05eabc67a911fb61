/*
 * Finds the length of the block and the powers of ten from which the denominator is made.
 */
#include "questions/number_a/recurring_decimal.h"
#include "sheet/notation.h"

namespace mp {

int RecurringDecimal::length() const
{
    return static_cast<int>(std::to_string(block).size());
}

int RecurringDecimal::toStart() const
{
    return static_cast<int>(std::lround(std::pow(10, zeros)));
}

// A block of 27 after one zero gives 1000 here and 10 from toStart(), so 0.0272727... is 27 / 990.
int RecurringDecimal::toEnd() const
{
    return static_cast<int>(std::lround(std::pow(10, zeros + length())));
}

Node RecurringDecimal::writtenAfter(const std::string& start) const
{
    return recurring(start + std::to_string(block), length());
}

} // namespace mp
