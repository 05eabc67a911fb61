#pragma once

#include "questions/question_clip.h"

namespace mp {

// Solving three pairs of linear simultaneous equations, each built from its solution: the same y coefficient,
// opposite ones, and different ones.
class simultaneous1 : public QuestionClip
{
public:
    int U2qu9a = 0; // the solution x = a, y = b of pair 1, 1 to 4
    int U2qu9b = 0;
    int U2qu9c = 0; // the x coefficients of pair 1, never equal
    int U2qu9d = 0;
    int U2qu9e = 0; // the y coefficient of both equations of pair 1
    int U2qu9f = 0; // the x coefficients of pair 2, never equal
    int U2qu9g = 0;
    int U2qu9h = 0; // the solution x = h, y = i of pair 2, never 0
    int U2qu9i = 0;
    int U2qu9j = 0; // the y coefficient of pair 2: +j in the first equation and -j in the second
    int U2qu9k = 0; // the solution x = k, y = l of pair 3, never 0
    int U2qu9l = 0;
    int U2qu9m = 0; // pair 3 is mx + ny and ox + py, the four pairwise different and never parallel
    int U2qu9n = 0;
    int U2qu9o = 0;
    int U2qu9p = 0;

    // An equation ax + by = c, or ax - by = c for a negative b.
    static Node equation(int a, int b, int c);

private:
    void setupquestion() override;
};

} // namespace mp
