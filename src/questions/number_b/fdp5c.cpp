/*
 * Asks a sum and a difference of mixed numbers, redrawing each until it fits.
 */
#include "questions/number_b/fdp5c.h"

namespace mp {

void fdp5c::setupquestion()
{
    do
        drawEarlier(addition);
    while (U2fqu8ag == 0 || U2fqu8aa <= U2fqu8ad);
    // Both the whole and the fraction part of the first number must be the larger, as in 3 3/4 - 1
    // 1/3.
    do
        drawLater(subtraction);
    while (compare(later().first.part, later().second.part) <= 0 || U2fqu8aab <= U2fqu8adb);

    nameCalculations(26, 14);
    askMixedNumbers(addition, subtraction, 131);
}

REGISTER_QUESTION(fdp5c);

} // namespace mp
