#pragma once

#include "questions/question_clip.h"
#include "sheet/figure.h"

namespace mp {

// The missing angle on a straight line, and round a point.
class angles2 : public QuestionClip
{
public:
    int anlge1; // the given angle on the straight line
    int anlge2; // the given angle beside a right angle
    int anlge3; // the two given angles round the last point
    int anlge4;

    Figure straightLine() const;
    Figure besideRightAngle() const;
    Figure roundPoint() const;

private:
    void setupquestion() override;
};

} // namespace mp
