#pragma once

#include "questions/question_clip.h"

namespace mp {

// Taking out a common factor: iy + ij, and ky² + kly.
class simplify4 : public QuestionClip
{
public:
    int U2fqu5i = 0; // the common factor of part 1
    int U2fqu5j = 0; // the number inside its bracket
    int U2fqu5k = 0; // the number of the common factor ky of part 2
    int U2fqu5l = 0; // the number inside its bracket

private:
    void setupquestion() override;
};

} // namespace mp
