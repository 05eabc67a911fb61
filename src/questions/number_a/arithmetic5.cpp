#include "questions/number_a/powers_of_ten.h"

namespace mp {

// Multiplying whole numbers by 10, 100 and 1000.
class arithmetic5 : public PowersOfTen
{
    void setupquestion() override { askEight(Multiply, digits); }
};

REGISTER_QUESTION(arithmetic5);

} // namespace mp
