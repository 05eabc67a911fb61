#pragma once

#include "questions/question_clip.h"

namespace mp {

// Equations with the unknown on both sides, the second with a bracket.
class equations2 : public QuestionClip
{
public:
    // Part 1, jx + l = mx + n, whose solution is k.
    int U2fqu10j = 0, U2fqu10k = 0, U2fqu10l = 0, U2fqu10m = 0, U2fqu10n = 0;
    // Part 2, f(ay + c) = f d y + f e, whose solution is b.
    int U2fqu10f = 0, U2fqu10a = 0, U2fqu10b = 0, U2fqu10c = 0, U2fqu10d = 0, U2fqu10e = 0;

    // The equation of part 2 as the question writes it, with its bracket.
    Node bracketed() const;
    // qu + p = su + r, for either part once any bracket is expanded.
    static Node bothSides(int p, int q, int r, int s, const char* u);

private:
    void setupquestion() override;
};

} // namespace mp
