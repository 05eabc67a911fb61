#pragma once

#include "questions/question_clip.h"

namespace mp {

// Factorising x² + bx + c into (x + p)(x + q): one quadratic with both signs positive, one with a negative
// constant, one with a negative x term.
class simplify5 : public QuestionClip
{
public:
    int U2fqu5a = 0; // part 1 is (x + a)(x + b), each 2 to 6
    int U2fqu5b = 0;
    int U2fqu5c = 0; // part 2 is (x + c)(x - d), c never d
    int U2fqu5d = 0;
    int U2fqu5e = 0; // part 3 is (x - e)(x - f)
    int U2fqu5f = 0;

    // The quadratic (x + p)(x + q) multiplied out, as the question writes it.
    static Node quadratic(int p, int q);

private:
    void setupquestion() override;
};

} // namespace mp
