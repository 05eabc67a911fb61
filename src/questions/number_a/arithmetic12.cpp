/*
 * Draws eight different numbers and subtracts them in four pairs, each worded differently.
 */
#include "questions/number_a/whole_numbers.h"

namespace mp {

// Subtracting two-digit numbers mentally.
class arithmetic12 : public NumeracyQuestion
{
    void setupquestion() override
    {
        std::array<int, 8> numeracysubtraction;
        // These are references into the array, so the loop condition reads each new draw.
        const auto& [s1, s2, s3, s4, s5, s6, s7, s8] = numeracysubtraction;
        do
            for (int& number : numeracysubtraction)
                number = randomInRange({11, 99});
        while (!areAllDifferent(numeracysubtraction) || s1 < s2 || s3 < s4);

        ask(text("What is {} - {}?", s1, s2), digitsAndMinus).equals(s1 - s2);
        ask(text("What is {} take away {}?", s3, s4), digitsAndMinus).equals(s3 - s4);
        ask(text("What is {} minus {}?", s5, s6), digitsAndMinus).equals(s5 - s6);
        ask(text("What is the difference between {} and {}?", s7, s8), digitsAndMinus)
            .equalsEitherSign(std::abs(s7 - s8));
    }
};

REGISTER_QUESTION(arithmetic12);

} // namespace mp
