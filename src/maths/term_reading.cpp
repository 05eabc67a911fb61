/*
 * Takes the letter off the end and has wholeTextNumber read the rest.
 */
#include "maths/term_reading.h"

#include "maths/reading.h"

#include <limits>

namespace mp {

double termCoefficient(std::string_view text, char letter)
{
    if (!text.ends_with(letter))
        return std::numeric_limits<double>::quiet_NaN();
    text.remove_suffix(1);
    // A letter alone does not read as 1.
    return text.empty() ? std::numeric_limits<double>::quiet_NaN() : wholeTextNumber(text);
}

} // namespace mp
