#pragma once

#include "questions/question_clip.h"

namespace mp {

// The plan of a pyramid or of a prism, chosen from three drawings.
class plan1 : public QuestionClip
{
public:
    int U3fqu3a = 1; // 1 the pyramid, whose plan is the first drawing; 2 the prism, whose plan is the second

private:
    void setupquestion() override;
};

} // namespace mp
