#pragma once

#include "questions/geometry_a/plane_shapes.h"
#include "questions/question_clip.h"

namespace mp {

// The names of two plane shapes.
class shapeprops1 : public QuestionClip
{
public:
    int U3fqu1a; // the shape of each part, as shapeToName numbers them
    int U3fqu1b;

private:
    void setupquestion() override;
};

} // namespace mp
