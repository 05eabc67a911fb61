#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// One of the fixed systems of a curve and a line: its equations, in maths() markup, and its two solutions.
struct CurveAndLine {
    const char* curve;
    const char* line;
    Point first;
    Point second;
};

// Solving a linear and a non-linear equation together, from five fixed systems with two solutions each.
class simultaneous2 : public QuestionClip
{
public:
    static const std::array<CurveAndLine, 5> systems;

    int U2qu9q = 0; // the system, 1 to 5; its page is 391 + q

private:
    void setupquestion() override;
};

} // namespace mp
