#pragma once

#include "questions/question_clip.h"

namespace mp {

// A number to the power 0, 1, 2 and 3.
class indices1 : public QuestionClip
{
public:
    indices1() { names = {.box = "U2fqu4ansbox", .shown = "U2fqu4ans"}; }

    // The bases of the four parts, raised to 0, 1, 2 and 3 in turn.
    int U2fqu4a = 0, U2fqu4b = 0, U2fqu4cc = 0, U2fqu4d = 0;

private:
    void setupquestion() override;
};

} // namespace mp
