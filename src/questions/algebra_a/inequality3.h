#pragma once

#include "questions/question_clip.h"

namespace mp {

// Choosing, from ten inequalities, those that form the edges of a shaded region.
class inequality3 : public QuestionClip
{
public:
    int U2qu15a = 0; // the region, 1 to 4

    // Region 1 to 4, as drawn.
    static Node region(int picture);

private:
    void setupquestion() override;
};

} // namespace mp
