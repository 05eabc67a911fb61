/*
 * Draws eight two-digit numbers and uses them in pairs, hiding one of each pair. The printed
 * result is worked out from the pair, so the hidden draw is itself the answer.
 */
#include "questions/question_clip.h"

namespace mp {

// Calculations with one number missing, in whole numbers and in tenths.
class arithmetic30 : public NumeracyQuestion
{
    void setupquestion() override
    {
        constexpr Range twoDigits{11, 99};
        std::array<int, 8> numeracyblank;
        for (int& value : numeracyblank)
            value = randomInRange(twoDigits);
        const auto [b1, b2, b3, b4, b5, b6, b7, b8] = numeracyblank;

        say(text("Find the missing number in each calculation."));
        ask(maths("{} + {} = {}", box(digitsAndMinus), b2, b1 + b2)).equals(b1);
        // The second number may be the larger, so the printed result can be negative, as in 20 -
        // 50 = -30.
        ask(maths("{} - {} = {}", box(digitsAndMinus), b4, b3 - b4)).equals(b3);
        // The sum is taken in whole tenths and divided once, so 37 and 25 print 62 / 10.0 rather
        // than the sum of two rounded doubles.
        ask(maths("{} + {} = {}", b5 / 10.0, box(digitsPointAndMinus), (b5 + b6) / 10.0)).equals(b6 / 10.0);
        ask(maths("{} - {} = {}", b7 / 10.0, box(digitsPointAndMinus), (b7 - b8) / 10.0)).equals(b8 / 10.0);
    }
};

REGISTER_QUESTION(arithmetic30);

} // namespace mp
