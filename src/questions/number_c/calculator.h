#pragma once

#include "questions/question_clip.h"

namespace mp {

// Four sums to work out on a calculator, to 2 decimal places.
class calculator : public QuestionClip
{
public:
    // π × number1²; √((number2 + number3²) ÷ (number4 × number5)); sin number6°;
    // number7 and number8/number9, times √number10.
    int number1 = 0, number2 = 0, number3 = 0, number4 = 0, number5 = 0, number6 = 0, number7 = 0, number8 = 0,
        number9 = 0, number10 = 0;

    double circleValue() const;
    double rootValue() const;
    double sineValue() const;
    double mixedValue() const;

private:
    void setupquestion() override;
};

} // namespace mp
