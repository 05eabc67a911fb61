#pragma once

#include "questions/geometry_a/named_solids.h"
#include "questions/question_clip.h"

namespace mp {

// The vertices, edges and faces of a solid.
class shapeprops4 : public QuestionClip
{
public:
    CountedSolid U3fqu2a;

private:
    void setupquestion() override;
};

} // namespace mp
