#pragma once

#include "questions/geometry_a/named_solids.h"
#include "questions/question_clip.h"

namespace mp {

// The name of a solid with a curved surface.
class shapeprops2 : public QuestionClip
{
public:
    int U3fqu1b; // the solid, as curvedSolid numbers them

private:
    void setupquestion() override;
};

} // namespace mp
