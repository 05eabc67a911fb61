#include "questions/number_b/mixed_number_question.h"

namespace mp
{

// Adding and subtracting mixed numbers. The subtraction never needs borrowing.
class fdp5c : public MixedNumberQuestion
{
    void setupquestion() override
    {
        do
            drawEarlier(addition);
        while (U2fqu8ag == 0 || U2fqu8aa <= U2fqu8ad);
        do
            drawLater(subtraction);
        while (compare(later().first.part, later().second.part) <= 0 || U2fqu8aab <= U2fqu8adb);

        nameCalculations(26, 14);
        askMixedNumbers(addition, subtraction, 131);
    }
};

REGISTER_QUESTION(fdp5c);

} // namespace mp
