/*
 * Draws six pairs of a teen and a single digit, then asks their products in the order drawn.
 */
#include "questions/number_a/mental_method.h"

namespace mp {

// A number in the teens times a single digit.
class arithmetic19 : public MentalMethod
{
    void setupquestion() override
    {
        constexpr Range teen{13, 19};
        constexpr Range single{2, 9};
        // Says for each part which factor is written first, so that both orders occur.
        constexpr std::array teenComesFirst{true, true, false, true, false, true};
        std::array<int, 6> first, second;
        do
            for (std::size_t i = 0; i < first.size(); ++i) {
                first[i] = randomInRange(teenComesFirst[i] ? teen : single);
                second[i] = randomInRange(teenComesFirst[i] ? single : teen);
            }
        while (!areAllDifferent(first) || !areAllDifferent(second));

        for (std::size_t i = 0; i < first.size(); ++i)
            askProduct(first[i], second[i]);
    }
};

REGISTER_QUESTION(arithmetic19);

} // namespace mp
