#pragma once

#include "questions/geometry_a/polygon_figures.h"
#include "questions/question_clip.h"

namespace mp {

// The sides and the interior angles of regular polygons.
class polygons2 : public QuestionClip
{
public:
    int U3fqu11a; // the sides of the polygon whose angle sum is given
    int U3fqu11b; // the sides of the polygon whose interior angle is given

    std::string givenAngle() const { return fixedText(regularInteriorAngle(U3fqu11b), 1); }

private:
    void setupquestion() override;
};

} // namespace mp
