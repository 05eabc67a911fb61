#pragma once

#include "questions/question_clip.h"

namespace mp {

// Equations with fractions: c/x = a, y/d + y/e = f and g + h/2 = 2z.
class equations5 : public QuestionClip
{
public:
    int U2qu16a = 0, U2qu16b = 0, U2qu16c = 0; // part 1, whose solution is b
    int U2qu16d = 0, U2qu16e = 0, U2qu16f = 0; // part 2, whose solution is 2de
    int U2qu16g = 0, U2qu16h = 0;              // part 3, whose solution is (2g + h) / 4

    static Node overTheUnknown(Node c, Node a);
    static Node twoFractions(Node d, Node e, Node f);
    static Node halfOnTheLeft(Node g, Node h);

private:
    void setupquestion() override;
};

} // namespace mp
