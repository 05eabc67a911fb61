#pragma once

#include "questions/question_clip.h"

namespace mp {

// Solving three quadratic inequalities whose solutions are closed intervals.
class inequality5 : public QuestionClip
{
public:
    int U2fqu5a = 0; // inequality 1 is (x + a)(x + b) ≤ 0 multiplied out: -b ≤ x ≤ -a
    int U2fqu5b = 0;
    int U2fqu5c = 0; // inequality 2 is -(x + d)(x - c) ≥ 0 multiplied out: -d ≤ x ≤ c
    int U2fqu5d = 0;
    int U2fqu5e = 0; // inequality 3 is (x - e)(x - f) ≤ 0, with its fx moved to the right: e ≤ x ≤ f
    int U2fqu5f = 0; // each of b, d and f is 6 to 9, and each of a, c and e is 2 to 5

    static Node bothNegative(int a, int b);
    static Node turned(int c, int d);
    static Node termOnTheRight(int e, int f);

private:
    void setupquestion() override;
};

} // namespace mp
