#pragma once

#include "questions/question_clip.h"

namespace mp {

// The area and perimeter of a rectangle with sides ax + b and cx + d, as expressions and at x = 2.
class formulae : public QuestionClip
{
public:
    int U3qu13a = 0; // the first side is ax + b: a is 2 or 3, b is 2 to 9
    int U3qu13b = 0;
    int U3qu13c = 0; // the second side is cx + d, likewise
    int U3qu13d = 0;

    // The rectangle with its two sides labelled.
    static Node rectangle(int a, int b, int c, int d);

private:
    void setupquestion() override;
};

} // namespace mp
