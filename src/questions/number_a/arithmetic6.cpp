#include "questions/number_a/powers_of_ten.h"

namespace mp {

// Multiplying decimals by 10, 100 and 1000.
class arithmetic6 : public PowersOfTen
{
    void setupquestion() override { askEight(Multiply, digitsAndPoint, {1, 1, 2, 3, 1, 1, 2, 3}); }
};

REGISTER_QUESTION(arithmetic6);

} // namespace mp
