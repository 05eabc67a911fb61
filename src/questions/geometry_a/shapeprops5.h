#pragma once

#include "questions/geometry_a/named_solids.h"
#include "questions/question_clip.h"

namespace mp {

// The net of a solid.
class shapeprops5 : public QuestionClip
{
public:
    CountedSolid U3fqu2a;

private:
    void setupquestion() override;
};

} // namespace mp
