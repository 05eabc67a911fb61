/*
 * Draws six quotients and six divisors, no value repeated within either set, and asks the division
 * each pair belongs to.
 */
#include "questions/number_a/mental_method.h"

namespace mp {

// Dividing mentally by a number from 11 to 17.
class arithmetic20 : public MentalMethod
{
    void setupquestion() override
    {
        std::array<int, 6> quotients, divisors;
        do
            for (std::size_t i = 0; i < quotients.size(); ++i) {
                quotients[i] = randomInRange({2, 9});
                divisors[i] = randomInRange({11, 17});
            }
        while (!areAllDifferent(quotients) || !areAllDifferent(divisors));

        // A quotient of 7 and a divisor of 13 stand for 91 ÷ 13.
        for (std::size_t i = 0; i < quotients.size(); ++i)
            askQuotient(quotients[i], divisors[i]);
    }
};

REGISTER_QUESTION(arithmetic20);

} // namespace mp
