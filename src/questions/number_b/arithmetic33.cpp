/*
 * Draws two numerators and asks for the shaded fraction of one circle in elevenths and one in
 * twelfths.
 */
#include "questions/number_b/fraction_question.h"
#include "sheet/shaded_parts.h"

namespace mp {

// The fraction of a circle that is shaded.
class arithmetic33 : public FractionQuestion
{
    void setupquestion() override
    {
        // Each numerator stays between 0 and its denominator, so no circle is empty or full.
        const int numeracypie1 = randomInRange({1, 10});
        const int numeracypie2 = randomInRange({1, 11});

        nameAsNumeracy();
        say(text("What fraction of each circle is shaded? Give each answer in its simplest form."));
        // The pie takes the fraction as drawn, so 8 / 12 is shaded while the simplest form is 2 /
        // 3.
        const auto askShaded = [this](Fraction shaded, const char* name) {
            askSimplest({}, {}, shaded).figure(shadedPie(shaded, 205).named(name));
        };
        askShaded({numeracypie1, 11}, "piechart1");
        askShaded({numeracypie2, 12}, "piechart2");
    }
};

REGISTER_QUESTION(arithmetic33);

} // namespace mp
