#include "questions/number_a/mental_method.h"

#include <algorithm>

namespace mp {

// A decimal times a single digit.
class arithmetic23 : public MentalMethod
{
    void setupquestion() override
    {
        std::array<int, 8> numeracysingledig; // for each part, its decimal in tenths and then its digit
        const auto isMultipleOfTen = [](int value) { return value % 10 == 0; };
        do
            for (std::size_t i = 0; i < numeracysingledig.size(); ++i)
                numeracysingledig[i] = randomInRange(i % 2 == 0 ? Range{11, 99} : Range{2, 9});
        while (!neighboursDiffer(numeracysingledig) || std::ranges::any_of(numeracysingledig, isMultipleOfTen));

        for (std::size_t i = 0; i < numeracysingledig.size(); i += 2)
            askProduct(numeracysingledig[i] / 10.0, numeracysingledig[i + 1], digitsAndPoint);
    }
};

REGISTER_QUESTION(arithmetic23);

} // namespace mp
