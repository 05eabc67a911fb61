#pragma once

#include "questions/question_clip.h"

namespace mp {

// The two tangents of gradient 1 to a circle centred at the origin, and a circle from its horizontal tangent.
class straightline5 : public QuestionClip
{
public:
    static constexpr Range lowhighU2qu12a{2, 7};
    static constexpr Range lowhighU2qu12b{2, 9};

    int U2qu12a = 2; // the first circle is x² + y² = 2a², touched at (-a, a) and (a, -a)
    int U2qu12b = 2; // y = b touches the second circle

private:
    void setupquestion() override;
};

} // namespace mp
