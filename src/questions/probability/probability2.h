#pragma once

#include "questions/question_clip.h"

namespace mp {

// The number of green balls in each of two bags, from the relative frequency of green.
class probability2 : public QuestionClip
{
public:
    // Each bag holds probability1b x probability2b x 10 balls, a share of probability2b / 10 of them green.
    int probability1b = 0, probability2b = 0;
    int probability1bb = 0, probability2bb = 0;

private:
    void setupquestion() override;
};

} // namespace mp
