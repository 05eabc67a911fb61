#pragma once

#include "questions/question_clip.h"

namespace mp {

// Equations with the unknown on one side: one step, two steps, a bracket and a fraction.
class equations1 : public QuestionClip
{
public:
    // Part 1, x + o = q, whose solution is n.
    int U2fqu10n = 0, U2fqu10o = 0, U2fqu10q = 0;
    // Part 2, d = ax + c, whose solution is b.
    int U2fqu10a = 0, U2fqu10b = 0, U2fqu10c = 0, U2fqu10d = 0;
    // Part 3, e(fx + h) = i, whose solution is g.
    int U2fqu10e = 0, U2fqu10f = 0, U2fqu10g = 0, U2fqu10h = 0, U2fqu10i = 0;
    // Part 4, (x + s t²) / t = u, whose solution is r t².
    int U2fqu10r = 0, U2fqu10s = 0, U2fqu10t = 0, U2fqu10u = 0;

    // The four equations as the question writes them, each from the numbers that its page reads.
    static Node oneStep(int o, int q);
    static Node twoSteps(int a, int c, int d);
    static Node withBracket(int e, int f, int h, int i);
    static Node withFraction(int s, int t, int u);

private:
    void setupquestion() override;
};

} // namespace mp
