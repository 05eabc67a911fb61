#include "questions/number_a/powers_of_ten.h"

namespace mp {

// Dividing decimals by 10, 100 and 1000.
class arithmetic8 : public PowersOfTen
{
    void setupquestion() override { askEight(Divide, digitsAndPoint, {1, 1, 1, 1, 1, 1, 1, 1}); }
};

REGISTER_QUESTION(arithmetic8);

} // namespace mp
