#pragma once

#include "questions/question_clip.h"

namespace mp {

// The rule of a geometric sequence, the first powers of a number, and a sequence whose ratio is a square root.
class sequences5 : public QuestionClip
{
public:
    static constexpr Range lowhighU2qu11a{1, 4};
    static constexpr Range lowhighU2qu11b{2, 5};

    int U2qu11a = 1; // the rule: times 2, 0.5, 3 or -3
    int U2qu11b = 2; // the first term of that sequence
    int U2qu11c = 2; // the number whose powers are asked
    int U2qu11d = 2; // the first term of d, d√d, d^2, ...

    double ratio() const;

private:
    void setupquestion() override;
};

} // namespace mp
