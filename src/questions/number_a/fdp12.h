#pragma once

#include "questions/number_a/recurring_decimal.h"
#include "questions/question_clip.h"

namespace mp {

// Recurring decimals as fractions.
class fdp12 : public QuestionClip
{
public:
    RecurringDecimal U2qu7a; // one digit repeats
    RecurringDecimal U2qu7b; // two or three do
    RecurringDecimal U2qu7c; // one or two do, after a zero

private:
    void setupquestion() override;
};

} // namespace mp
