#pragma once

#include "questions/geometry_a/plane_shapes.h"
#include "questions/question_clip.h"

namespace mp {

// The lines of symmetry and the rotational symmetry of a named shape.
class shapeprops3 : public QuestionClip
{
public:
    int U3fqu1c; // the shape, as symmetricShape numbers them

private:
    void setupquestion() override;
};

} // namespace mp
