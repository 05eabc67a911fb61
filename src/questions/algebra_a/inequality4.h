#pragma once

#include "questions/question_clip.h"

namespace mp {

// Counting the points with whole-number coordinates in a region given by three inequalities.
class inequality4 : public QuestionClip
{
public:
    int U2qu15a = 0; // the region: 1, 2 or 4

private:
    void setupquestion() override;
};

} // namespace mp
