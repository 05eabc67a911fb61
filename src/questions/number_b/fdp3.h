#pragma once

#include "questions/question_clip.h"

namespace mp {

// A test mark as a percentage.
class fdp3 : public QuestionClip
{
public:
    int U2fqu7o, U2fqu7n; // o out of n
    int U2fqu7ob, U2fqu7nb;

private:
    void setupquestion() override;
};

} // namespace mp
