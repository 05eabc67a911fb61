#pragma once

#include "questions/question_clip.h"

namespace mp {

// x² = o², with both of its roots.
class equations4 : public QuestionClip
{
public:
    int U2fqu10o = 0; // the positive root

private:
    void setupquestion() override;
};

} // namespace mp
