#pragma once

#include "questions/geometry_a/circle_diagram.h"
#include "questions/question_clip.h"

namespace mp {

// An angle in each of two circles, and the theorem that gives it.
class circletheorem : public QuestionClip
{
public:
    int U3qu2;  // the scenario: the number of the first diagram's theorem
    int U3qu2b; // the given angles, which the two diagrams take in turn
    int U3qu2c;
    int U3qu2d;
    CircleDiagram circleclip1;
    CircleDiagram circleclip2;

private:
    void setupquestion() override;
};

} // namespace mp
