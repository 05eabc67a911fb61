#pragma once

#include "questions/question_clip.h"

namespace mp {

// The base of the questions answered in column vectors: two boxes in tall brackets for each part, vectans1 and
// vectans2 for the first, and a shown answer whose components are U3hqu9ans1, U3hqu9ans2 and so on.
class ColumnVectorQuestion : public QuestionClip
{
protected:
    ColumnVectorQuestion() { names.box = "vectans"; }

    // The next two boxes, top and bottom.
    Node vectorBoxes();
    // The part's shown answer, with its components named.
    Part& showsComponents(Part& part, int top, int bottom);

private:
    int shownCount = 0;
};

} // namespace mp
