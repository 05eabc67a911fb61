/*
 * Draws eight different numbers and adds them in four pairs, each with its own wording for
 * addition.
 */
#include "questions/question_clip.h"

#include <algorithm>

namespace mp {

// Adding two-digit numbers mentally.
class arithmetic11 : public NumeracyQuestion
{
    void setupquestion() override
    {
        std::array<int, 8> numeracyaddition;
        // Drawing without repeats means no number is used twice, so the sums lie between 11 + 12 =
        // 23 and 98 + 99 = 197.
        std::ranges::copy(distinctDraws(randomSource(), 8, {11, 99}), numeracyaddition.begin());
        const auto [a1, a2, a3, a4, a5, a6, a7, a8] = numeracyaddition;

        ask(text("What is {} + {}?", a1, a2), digits).equals(a1 + a2);
        ask(text("What is the value of {} add {}?", a3, a4), digits).equals(a3 + a4);
        ask(text("What is the total of {} and {}?", a5, a6), digits).equals(a5 + a6);
        ask(text("What is the sum of {} and {}?", a7, a8), digits).equals(a7 + a8);
    }
};

REGISTER_QUESTION(arithmetic11);

} // namespace mp
