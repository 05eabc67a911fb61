#pragma once

#include "questions/question_clip.h"

namespace mp {

// The nth term an^2 + bn + c of two quadratic sequences.
class sequences4 : public QuestionClip
{
public:
    static constexpr Range lowhighU2qu11a{1, 3};
    static constexpr Range lowhighU2qu11b{-3, 3};
    static constexpr Range lowhighU2qu11c{-5, 5};

    int U2qu11a = 1; // the rule of the first sequence, none of them 0
    int U2qu11b = 1;
    int U2qu11c = 1;
    int U2qu11d = 1; // the rule of the second, whose n^2 term may be negative
    int U2qu11e = 1;
    int U2qu11f = 1;

private:
    void setupquestion() override;
};

// The coefficients of an^2 + bn + c.
struct QuadraticRule {
    int a;
    int b;
    int c;
    int term(int n) const { return a * n * n + b * n + c; }
};

} // namespace mp
