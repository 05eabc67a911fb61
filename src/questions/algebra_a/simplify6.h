#pragma once

#include "questions/question_clip.h"

namespace mp {

// Factorising the difference of two squares, and a quadratic whose x² has a coefficient above 1.
class simplify6 : public QuestionClip
{
public:
    int U2fqu5a = 0; // part 1 is x² - a², a from 1 to 9
    int U2fqu5b = 0; // part 2 is (bx + c)(dx + e) multiplied out, with b × d at least 10
    int U2fqu5c = 0;
    int U2fqu5d = 0; // d and e are never both even, nor both multiples of 3
    int U2fqu5e = 0;

    // Part 2's quadratic, as the question writes it.
    static Node quadratic(int b, int c, int d, int e);

private:
    void setupquestion() override;
};

} // namespace mp
