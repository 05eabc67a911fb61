/*
 * Asks four temperature questions from eight drawn numbers, read as pairs of a start below zero
 * and a positive partner. The first two answers are signed temperatures. The last two are sizes of
 * a difference, so those parts are marked in either sign.
 */
#include "questions/number_a/whole_numbers.h"

namespace mp {

// Temperatures across zero.
class arithmetic9 : public NumeracyQuestion
{
    void setupquestion() override
    {
        constexpr Range cold{-10, -3};
        constexpr Range small{2, 9};
        constexpr Range large{11, 19};
        std::array<int, 8> numeracytemp;
        // Even places hold the cold starts, and place 1, the first drop, is the one small value.
        // The rest are at least 11, so a rise from -10 still ends above zero, and a fall to minus
        // that number is a real fall: -4 to -15 differs by 11.
        for (std::size_t i = 0; i < numeracytemp.size(); ++i)
            numeracytemp[i] = randomInRange(i % 2 == 0 ? cold : i == 1 ? small : large);
        const auto [t1, t2, t3, t4, t5, t6, t7, t8] = numeracytemp;

        const auto degrees = [this](Node prompt) -> Part& {
            return ask(prompt, text("{} °C", box(digitsAndMinus, 4))).onOneLine();
        };
        degrees(text("Temperature is {}C. It drops {}C. What temperature is it now?", t1, t2)).equals(t1 - t2);
        degrees(text("Temperature is {}C. It rises {}C. What temperature is it now?", t3, t4)).equals(t3 + t4);
        // A difference is shown as positive, and is right in either sign.
        degrees(text("Temperature is {}C. It drops to -{}C. What is the difference?", t5, t6))
            .equalsEitherSign(std::abs(t5 + t6));
        degrees(text("Temperature is {}C. It rises to {}C. What is the difference?", t7, t8))
            .equalsEitherSign(std::abs(t7 - t8));
    }
};

REGISTER_QUESTION(arithmetic9);

} // namespace mp
