#pragma once

#include "questions/question_clip.h"

namespace mp {

// Parallel and perpendicular gradients from four points of a line, then the parallel line through a point.
class straightline4 : public QuestionClip
{
public:
    static constexpr Range lowhighU2qu12b{1, 2};
    static constexpr Range lowhighU2qu12c{-3, 3};
    static constexpr Range lowhighU2qu12d{2, 9};
    static constexpr Range lowhighU2qu12e{2, 9};
    static constexpr Range lowhighU2qu12f{-9, 9};
    static constexpr Range lowhighU2qu12g{2, 9};

    int U2qu12b = 1; // half the gradient of the line through the four points
    int U2qu12c = 1; // half its y-intercept, never 0
    int U2qu12d = 2; // gradient of the given line, and of the line asked for
    int U2qu12e = 2; // y-intercept of the given line, never U2qu12g
    int U2qu12f = 0; // x of the given point
    int U2qu12g = 3; // y-intercept of the line asked for

    // y at x on the line through the four points.
    int pointY(int x) const { return 2 * U2qu12b * x + 2 * U2qu12c; }

private:
    void setupquestion() override;
};

} // namespace mp
