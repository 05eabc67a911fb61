#pragma once

#include "questions/question_clip.h"

namespace mp {

// The first three index laws: on powers of a number, then on terms with a coefficient and a letter.
class indices2 : public QuestionClip
{
public:
    indices2() { names = {.box = "U2fqu4ansbox", .firstBox = 13}; }

    // Multiplying, dividing and raising powers of a number: the base, then the two indices.
    int U2fqu4da = 0, U2fqu4db = 0, U2fqu4dc = 0;
    int U2fqu4dd = 0, U2fqu4de = 0, U2fqu4df = 0;
    int U2fqu4dg = 0, U2fqu4dh = 0, U2fqu4di = 0;
    // hard1 a^hard2 x hard3 a^hard4.
    int hard1 = 0, hard2 = 0, hard3 = 0, hard4 = 0;
    // (hard1b x hard3b) b^hard2b ÷ hard3b b^hard4b.
    int hard1b = 0, hard2b = 0, hard3b = 0, hard4b = 0;
    // (hard1c c^hard2c)^hard3c, where the outer index is always 2.
    int hard1c = 0, hard2c = 0, hard3c = 0;

private:
    void setupquestion() override;
    // A part whose answer is one power: the first box takes the base, or the coefficient and the letter together.
    Part& askPower(const Node& given, const std::string& base, int index, char letter = 0);
};

} // namespace mp
