#pragma once

#include "questions/question_clip.h"

namespace mp {

// Expanding (cx + e)(dx + f), and (gx + j)(hx + k)(ix + l), answered coefficient by coefficient.
class simplify7 : public QuestionClip
{
public:
    int U2fqu5c = 0; // c and d: the coefficients of x of part 1, 2 to 5, with c × d at most 10
    int U2fqu5d = 0;
    int U2fqu5e = 0; // e and f: the constants of part 1, -9 to 9, never 0
    int U2fqu5f = 0;
    int U2fqu5g = 0; // g, h, i: the coefficients of x of part 2, 2 or 3
    int U2fqu5h = 0;
    int U2fqu5i = 0;
    int U2fqu5j = 0; // j, k, l: the constants of part 2, 1 to 3
    int U2fqu5k = 0;
    int U2fqu5l = 0;

    // Part 1's product as the question writes it, with no spaces: (2x+3)(5x-4).
    static std::string twoBrackets(int c, int e, int d, int f);
    static std::string threeBrackets(int g, int j, int h, int k, int i, int l);

private:
    void setupquestion() override;
};

} // namespace mp
