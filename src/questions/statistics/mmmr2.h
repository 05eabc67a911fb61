#pragma once

#include "questions/question_clip.h"

namespace mp {

// A missing number from the mean of a list.
class mmmr2 : public QuestionClip
{
public:
    int MMMRnom1, MMMRnom2, MMMRnom3;               // three numbers, multiples of 3; the third is asked for
    int MMMRnom1b, MMMRnom2b, MMMRnom3b, MMMRnom4b; // three integers, multiples of 3, and a fourth that is added

private:
    void setupquestion() override;
};

} // namespace mp
