#pragma once

#include "questions/geometry_a/polygon_figures.h"
#include "questions/question_clip.h"

namespace mp {

// Exterior angles, and the number of sides that one of them gives.
class polygons3 : public QuestionClip
{
public:
    int U3fqu11a; // the interior angle in the figure
    int U3fqu11b; // the sides of the regular polygon

    int roundedInterior() const;
    Figure corner() const;

private:
    void setupquestion() override;
};

} // namespace mp
