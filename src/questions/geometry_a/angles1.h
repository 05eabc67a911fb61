#pragma once

#include "questions/question_clip.h"
#include "sheet/figure.h"

namespace mp {

// The missing angle of a scalene, a right-angled, an equilateral and an isosceles triangle.
class angles1 : public QuestionClip
{
public:
    int anlge1; // the two given angles of the scalene triangle
    int anlge2;
    int anlge3; // the given acute angle of the right-angled triangle
    int anlge4; // 1 when the isosceles triangle's apex is asked for, 2 when a base angle is
    int anlge5; // the given base angle, or half the given apex

    bool asksApex() const { return anlge4 == 1; }
    int apex() const { return asksApex() ? 180 - 2 * anlge5 : 2 * anlge5; }
    int baseAngle() const { return (180 - apex()) / 2; }

    Figure scalene() const;
    Figure rightAngled() const;
    Figure equilateral() const;
    Figure isosceles() const;

private:
    void setupquestion() override;
};

} // namespace mp
