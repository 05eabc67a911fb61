#pragma once

#include "questions/question_clip.h"

namespace mp {

// The draw that completingthesquare1 and completingthesquare2 share: x^2 + 2cx - 2d and, with its numbers doubled,
// 2x^2 + 4ex - 4f, each of which completes to (x + p)^2 - q with a q that is no multiple of a square.
class CompletingTheSquare : public QuestionClip
{
public:
    static constexpr Range lowhighU3qu13c{2, 3};
    static constexpr Range lowhighU3qu13d{10, 20};
    static constexpr Range lowhighU3qu13e{2, 3};
    static constexpr Range lowhighU3qu13f{10, 20};

    int U3qu13c = 2;  // half the x coefficient of the first
    int U3qu13d = 10; // half the size of its number
    int U3qu13e = 2;  // a quarter of the x coefficient of the second
    int U3qu13f = 11; // a quarter of the size of its number

    // What is left once the square is completed: (x + c)^2 - q1 and (x + e)^2 - q2.
    int q1() const { return 2 * U3qu13d + U3qu13c * U3qu13c; }
    int q2() const { return 2 * U3qu13f + U3qu13e * U3qu13e; }

protected:
    void drawCoefficients();
    // x^2 + 2cx - 2d, with its numbers named as the question's fields.
    Node firstQuadratic() const;
    // 2x^2 + 4ex - 4f.
    Node secondQuadratic() const;
};

} // namespace mp
