/*
 * Asks four products under one instruction, two with the fraction printed first and two with the
 * whole number first. Each part draws its own numbers until they suit.
 */
#include "questions/number_b/fraction_question.h"

namespace mp {

// Multiplying a fraction by a whole number. Every product is a proper fraction.
class arithmetic35 : public FractionQuestion
{
    void setupquestion() override
    {
        nameAsNumeracy();
        say(text("Work these out. Give each answer as a fraction in its simplest form."));
        for (const bool wholeFirst : {false, false, true, true}) {
            Fraction fraction;
            int whole;
            // The draw is repeated while the product is 1 or more: 3/8 x 2 is kept, as 6 is below
            // 8, but 3/8 x 3 is not.
            do {
                int numeracyfracmult[3];
                for (int& value : numeracyfracmult)
                    value = randomInRange({2, 12});
                const auto [a, b, c] = numeracyfracmult;
                // The three values are read in printed order, as a/b x c or a x b/c.
                whole = wholeFirst ? a : c;
                fraction = wholeFirst ? Fraction{b, c} : Fraction{a, b};
            } while (whole * fraction.numerator >= fraction.denominator);

            askSimplest({},
                        wholeFirst ? calculation(whole, multiplication, fraction)
                                   : calculation(fraction, multiplication, whole),
                        fraction * Fraction{whole});
        }
    }
};

REGISTER_QUESTION(arithmetic35);

} // namespace mp
