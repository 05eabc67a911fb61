/*
 * Asks about multiples with a remainder test: 36 is a multiple of 9 because 36 % 9 is 0.
 */
#include "questions/number_c/list_of_nine.h"

namespace mp {

// Multiples and common multiples.
class arithmetic24 : public ListOfNine
{
    void setupquestion() override
    {
        askRelated("multiple", [](int numeracymultiple, int base) { return numeracymultiple % base == 0; }, {11, 99},
                   {2, 9});
    }
};

REGISTER_QUESTION(arithmetic24);

} // namespace mp
