#pragma once

#include "questions/question_clip.h"

namespace mp {

// Solving three linear inequalities: by dividing, by subtracting and dividing, and with x on both sides.
class inequality2 : public QuestionClip
{
public:
    int U2qu14b = 0; // inequality 1 is bx < bc
    int U2qu14c = 0; // its bound, -4 to 4 but never -1, 0 or 1
    int U2qu14d = 0; // inequality 2 is dx + f ≤ de + f
    int U2qu14e = 0; // its bound, likewise
    int U2qu14f = 0;
    int U2qu14g = 0; // inequality 3 is g - hx ≤ j - (h - 1)x, so x ≥ g - j
    int U2qu14h = 0;
    int U2qu14j = 0;

    static Node dividing(int b, int c);
    static Node subtracting(int d, int e, int f);
    static Node bothSides(int g, int h, int j);

private:
    void setupquestion() override;
};

} // namespace mp
