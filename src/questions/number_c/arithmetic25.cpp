/*
 * Asks about factors; here the candidate is the divisor, so its range must not include 0.
 */
#include "questions/number_c/list_of_nine.h"

namespace mp {

// Factors and common factors.
class arithmetic25 : public ListOfNine
{
    void setupquestion() override
    {
        askRelated("factor", [](int numeracyfactor, int target) { return target % numeracyfactor == 0; }, {3, 19},
                   {11, 99});
    }
};

REGISTER_QUESTION(arithmetic25);

} // namespace mp
