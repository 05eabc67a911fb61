#pragma once

#include "questions/question_clip.h"

namespace mp {

// Adding, multiplying and dividing numbers in standard form.
class sform2 : public QuestionClip
{
public:
    sform2() { names = {.box = "U2qu3ansbox", .firstBox = 12}; }

    // Part 1 adds U2qu3r x 10^U2qu3t and U2qu3s x 10^(U2qu3t - 1); the two are tenths.
    double U2qu3r = 0, U2qu3s = 0;
    int U2qu3t = 0;
    // Part 2 multiplies (U2qu3u ÷ 10) x 10^U2qu3w by (U2qu3v ÷ 10) x 10^U2qu3x.
    int U2qu3u = 0, U2qu3v = 0, U2qu3w = 0, U2qu3x = 0;
    // Part 3 divides (U2qu3yy ÷ 10) x 10^U2qu3aa by U2qu3z x 10^U2qu3bb, where U2qu3yy is U2qu3y x U2qu3z.
    int U2qu3y = 0, U2qu3z = 0, U2qu3aa = 0, U2qu3bb = 0, U2qu3yy = 0;

    // The mantissas of the three answers, exact to two places.
    double sumMantissa() const;
    double productMantissa() const;
    double quotientMantissa() const { return U2qu3y / 10.0; }

private:
    void setupquestion() override;
};

} // namespace mp
