/*
 * Draws all four pairs before asking any, since the later ones are drawn again until they borrow
 * in the intended place.
 */
#include "questions/number_a/written_method.h"

namespace mp {

// Column subtraction: twice with no borrowing, then a borrow from the hundreds, then one from the thousands.
class arithmetic14 : public WrittenMethod
{
    void setupquestion() override
    {
        std::array<int, 4> top, bottom;
        top[0] = drawDigits({large, large, large});
        bottom[0] = drawDigits({small, small});
        do {
            top[1] = drawDigits({large, large, large});
            bottom[1] = drawDigits({small, small, small});
            top[2] = drawDigits({large, large, large});
            // A smaller tens digit on top forces the borrow, and a difference of at least 100
            // keeps three digits in the answer.
            bottom[2] = drawDigits({small, large, small});
        } while (top[2] == top[1] || top[2] / 10 % 10 >= bottom[2] / 10 % 10 || top[2] - bottom[2] < 100);
        do {
            top[3] = 1000 + drawDigits({large, large, large});
            bottom[3] = drawDigits({large, small, small});
        } while (top[3] - bottom[3] >= 1000);

        sayInColumns(2, text("Work out these subtractions. Write one digit in each box."));
        for (std::size_t i = 0; i < top.size(); ++i)
            askColumnSum(top[i], "-", bottom[i], top[i] - bottom[i]);
    }
};

REGISTER_QUESTION(arithmetic14);

} // namespace mp
