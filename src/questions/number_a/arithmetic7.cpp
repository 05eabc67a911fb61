#include "questions/number_a/powers_of_ten.h"

namespace mp {

// Dividing whole numbers by 10, 100 and 1000.
class arithmetic7 : public PowersOfTen
{
    void setupquestion() override { askEight(Divide, digitsAndPoint); }
};

REGISTER_QUESTION(arithmetic7);

} // namespace mp
