#include "questions/number_a/written_method.h"

namespace mp {

// Column addition: twice with no carry, then a carry into the tens, then one into the thousands.
class arithmetic13 : public WrittenMethod
{
    void setupquestion() override
    {
        const auto add = [this](std::initializer_list<Range> topDigits, std::initializer_list<Range> bottomDigits) {
            const int top = drawDigits(topDigits);
            const int bottom = drawDigits(bottomDigits);
            askColumnSum(top, "+", bottom, top + bottom);
        };
        sayInColumns(2, text("Work out these additions. Write one digit in each box."));
        add({small, small, small}, {small, small});
        add({small, small, small}, {small, small, small});
        add({small, small, large}, {small, small, large});
        add({large, small, small}, {large, small, small});
    }
};

REGISTER_QUESTION(arithmetic13);

} // namespace mp
