#pragma once

#include "questions/question_clip.h"

namespace mp {

// Fractional and negative indices.
class indices3 : public QuestionClip
{
public:
    indices3() { names = {.box = "U2qu3ansbox", .firstBox = 3}; }

    // Which cube parts 1 and 2 raise to 1/3 and 2/3: 1 for 8, 2 for 27, 3 for 64 and 4 for 125.
    int U2qu3c = 0;
    // Part 3 asks for U2qu3d to the power U2qu3e, which is -2 or -3.
    int U2qu3d = 0, U2qu3e = 0;

    int cubeRootOfCube() const { return U2qu3c + 1; }
    int cube() const { return cubeRootOfCube() * cubeRootOfCube() * cubeRootOfCube(); }

private:
    void setupquestion() override;
};

} // namespace mp
