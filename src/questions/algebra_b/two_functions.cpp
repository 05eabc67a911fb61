/*
 * Holds the drawing and wording of the two functions. drawFunctions has to run before
 * givenFunctions, whose sentence is built from the current coefficients through fRule and gRule.
 */
#include "questions/algebra_b/two_functions.h"

#include "maths/terms.h"

namespace mp {

std::string TwoFunctions::fRule() const
{
    return "f(x) = " + sumOfTerms({{question134var14, "x"}, {question134var15}});
}

std::string TwoFunctions::gRule() const
{
    // The constant is held as the amount subtracted, so its sign is turned here to agree with g():
    // 4 is passed on as -4.
    return "g(x) = " + sumOfTerms({{question134var16, "x"}, {-question134var17}});
}

void TwoFunctions::drawFunctions(Range range)
{
    question134var14 = randomInRange(range);
    question134var15 = randomInRange(range);
    question134var16 = randomInRange(range);
    question134var17 = randomInRange(range);
}

Node TwoFunctions::givenFunctions() const
{
    return text("Two functions are defined as {} and {}. Find the value of the following:", maths(fRule()),
                maths(gRule()))
        .named("dynamicbox14");
}

} // namespace mp
