#pragma once

#include "questions/geometry_a/bearing.h"
#include "questions/question_clip.h"

namespace mp {

// Return bearings.
class bearings1 : public QuestionClip
{
public:
    int U3fqu4d; // the given bearing of each part
    int U3fqu4e;
    int U3fqu4f;

private:
    void setupquestion() override;
};

} // namespace mp
