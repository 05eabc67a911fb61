#pragma once

#include "questions/question_clip.h"

namespace mp {

// The HCF and LCM of two numbers, then of three.
class factormultiples3 : public QuestionClip
{
public:
    factormultiples3() { names = {.box = "U2fqu3ansbox", .shown = "U2fqu3ans", .firstBox = 7}; }

    // The pair j and e, with their HCF k and LCM l.
    int U2fqu3j = 0, U2fqu3e = 0, U2fqu3k = 0, U2fqu3l = 0;
    // The triple jb, jc and eb, with their HCF kb and LCM lb. jc always divides jb.
    int U2fqu3jb = 0, U2fqu3jc = 0, U2fqu3eb = 0, U2fqu3kb = 0, U2fqu3lb = 0;

private:
    void setupquestion() override;
};

} // namespace mp
