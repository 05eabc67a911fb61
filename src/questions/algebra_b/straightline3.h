#pragma once

#include "questions/question_clip.h"

namespace mp {

// The midpoint of two points of a line, given by their y at x = 2 and x = 4.
class straightline3 : public QuestionClip
{
public:
    static constexpr Range lowhighU2qu12b{1, 2};
    static constexpr Range lowhighU2qu12c{-3, 3};

    int U2qu12b = 1; // half the gradient of the line
    int U2qu12c = 1; // half its y-intercept, never 0

    int pointY(int x) const { return 2 * U2qu12b * x + 2 * U2qu12c; }

private:
    void setupquestion() override;
};

} // namespace mp
