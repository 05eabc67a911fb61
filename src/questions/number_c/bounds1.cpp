/*
 * Asks for bounds half a unit either side: 47 gives 47.5 and 46.5.
 */
#include "questions/number_c/bounds1.h"

namespace mp {

void bounds1::setupquestion()
{
    drawNumbers();
    askBounds(maths("p"), 1, bound1 + 0.5, bound1 - 0.5, {36, 37});
    askBounds(maths("q"), 2, bound2 + 0.5, bound2 - 0.5, {38, 39});
}

REGISTER_QUESTION(bounds1);

} // namespace mp
