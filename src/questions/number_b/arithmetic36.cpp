#include "questions/number_b/fraction_question.h"

#include <array>
#include <set>

namespace mp {

// Dividing a fraction by a whole number that goes into its numerator.
class arithmetic36 : public FractionQuestion
{
    struct Division {
        Fraction fraction;
        int divisor;
    };

    // Each part is retried on its own: all four suit at once only in one draw of millions.
    Division drawDivision()
    {
        int n, d, divisor;
        do {
            n = randomInRange({2, 12});
            d = randomInRange({2, 12});
            divisor = randomInRange({2, 12});
        } while (n >= d || n % divisor != 0 || n == divisor);
        return {{n, d}, divisor};
    }

    void setupquestion() override
    {
        std::array<Division, 4> numeracyfracdiv;
        std::set<double> values;
        do {
            values.clear();
            for (Division& each : numeracyfracdiv) {
                each = drawDivision();
                values.insert(each.fraction.value());
            }
        } while (values.size() < numeracyfracdiv.size());

        nameAsNumeracy();
        say(text("Work these out. Give each answer as a fraction in its simplest form."));
        for (const auto& [fraction, divisor] : numeracyfracdiv)
            askSimplest({}, calculation(fraction, division, divisor), fraction / Fraction{divisor});
    }
};

REGISTER_QUESTION(arithmetic36);

} // namespace mp
