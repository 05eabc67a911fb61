#pragma once

#include "questions/geometry_a/polygon_figures.h"
#include "questions/question_clip.h"

namespace mp
{

// The missing angle of a pentagon and of a hexagon.
class polygons1 : public QuestionClip
{
public:
    PolygonWithMissingAngle pentagon; // its given angles are U3fqu11a to U3fqu11d
    PolygonWithMissingAngle hexagon;  // and these are U3fqu11e to U3fqu11i

private:
    void setupquestion() override;
};

} // namespace mp
