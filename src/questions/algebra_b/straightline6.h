#pragma once

#include "questions/question_clip.h"

namespace mp {

// The equations of two lines, each through a pair of points.
class straightline6 : public QuestionClip
{
public:
    static constexpr Range lowhighU2qu12a{2, 9};
    static constexpr Range lowhighU2qu12b{1, 9};
    static constexpr Range lowhighU2qu12c{-5, 5};
    static constexpr Range lowhighU2qu12d{-5, 5};
    static constexpr Range lowhighU2qu12e{-9, 9};
    static constexpr Range lowhighU2qu12f{-9, 9};
    static constexpr Range lowhighU2qu12g{-5, 5};
    static constexpr Range lowhighU2qu12h{-5, 5};

    int U2qu12a = 2; // gradient of the first line
    int U2qu12b = 1; // its y-intercept
    int U2qu12c = 1; // x of its first point
    int U2qu12d = 2; // x of its second point
    int U2qu12e = 2; // gradient of the second line, never 0, 1 or -1
    int U2qu12f = 1; // its y-intercept
    int U2qu12g = 1; // x of its first point
    int U2qu12h = 2; // x of its second point

private:
    void setupquestion() override;
};

} // namespace mp
