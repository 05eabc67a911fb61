#pragma once

#include "questions/question_clip.h"

namespace mp {

// Solving f(x) = g(x) from the graphs of two straight lines.
class equations3 : public QuestionClip
{
public:
    int U2fqu10p = 0; // which of the four pairs of lines, 1 to 4

    // Where the lines cross; the question asks for its x only.
    Point crossing() const;
    // The two lines on numbered axes; a page marks where they cross and reads its x off the axis.
    Node eqngraph1(bool marksCrossing) const;

private:
    void setupquestion() override;
};

} // namespace mp
