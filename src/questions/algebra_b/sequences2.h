#pragma once

#include "questions/question_clip.h"

namespace mp {

// The nth and 100th terms of a rising and a falling linear sequence.
class sequences2 : public QuestionClip
{
public:
    static constexpr Range lowhighU2qu11f{2, 5};

    int U2qu11f = 2; // the rising sequence fn + g
    int U2qu11g = 2;
    int U2qu11h = 2; // the falling sequence i - hn
    int U2qu11i = 2;

    int rising(int n) const { return U2qu11f * n + U2qu11g; }
    int falling(int n) const { return U2qu11i - U2qu11h * n; }

private:
    void setupquestion() override;
};

} // namespace mp
