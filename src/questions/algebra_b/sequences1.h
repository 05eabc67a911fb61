#pragma once

#include "questions/question_clip.h"
#include "sheet/matchsticks.h"

namespace mp {

// The fifth diagram of a matchstick pattern whose first three are shown.
class sequences1 : public QuestionClip
{
public:
    static constexpr Range lowhighU2qu11a{1, 3};

    int U2qu11a = 1; // the pattern: triangles, squares after one stick, or triangles after one stick

    StickShape shape() const;
    // The shapes in diagram k of the pattern.
    int shapesIn(int diagram) const;
    int sticks(int diagram) const { return sticksIn(shape(), shapesIn(diagram)); }
    // The first three diagrams, each named under it.
    Node diagrams() const;

private:
    void setupquestion() override;
};

} // namespace mp
