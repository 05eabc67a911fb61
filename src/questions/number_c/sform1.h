#pragma once

#include "questions/question_clip.h"

namespace mp {

// Converting between standard form and ordinary numbers.
class sform1 : public QuestionClip
{
public:
    sform1() { names = {.box = "U2fqu4ansbox", .firstBox = 7}; }

    // Part 1 writes U2fqu4f x U2fqu4h in standard form, where U2fqu4h is 10 to the power U2fqu4g.
    int U2fqu4f = 0, U2fqu4g = 0, U2fqu4h = 0;
    // Part 2 writes U2fqu4j ÷ U2fqu4l, where U2fqu4l is 10 to the power U2fqu4k.
    int U2fqu4j = 0, U2fqu4k = 0, U2fqu4l = 0;
    // Parts 3 and 4 write U2fqu4n ÷ 10 x 10^U2fqu4o and U2fqu4r ÷ 10 x 10^U2fqu4s as ordinary numbers.
    int U2fqu4n = 0, U2fqu4o = 0, U2fqu4r = 0, U2fqu4s = 0;

    double U2fqu4i() const { return 1.0 * U2fqu4f * U2fqu4h; }
    double U2fqu4m() const { return 1.0 * U2fqu4j / U2fqu4l; }
    double U2fqu4q() const { return U2fqu4n / 10.0; }
    double U2fqu4u() const { return U2fqu4r / 10.0; }

private:
    void setupquestion() override;
};

} // namespace mp
