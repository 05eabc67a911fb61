#pragma once

#include "questions/question_clip.h"

namespace mp {

// The probability of the other outcome, as a decimal and as a fraction.
class probability3 : public QuestionClip
{
public:
    int probability1b = 0;  // P(head) in tenths, never 5
    int probability1bb = 0; // the given fraction is probability1bb over probability1bb + probability2bb
    int probability2bb = 0; // the numerator of the answer

    int total() const { return probability1bb + probability2bb; }

private:
    void setupquestion() override;
};

} // namespace mp
