#pragma once

#include "questions/question_clip.h"

namespace mp {

// Expanding (x + a)(x + b), answered by the coefficient of x and the constant term.
class simplify3 : public QuestionClip
{
public:
    int U2fqu5a = 0; // a and b of part 1's (x + a)(x + b): never 0, and a is never -b
    int U2fqu5b = 0;
    int U2fqu5c = 0; // the same for part 2
    int U2fqu5d = 0;

    // The product as the question writes it, with no spaces: (x+3)(x-4).
    static std::string product(int a, int b);

private:
    void setupquestion() override;
};

} // namespace mp
