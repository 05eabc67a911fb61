#pragma once

#include "questions/question_clip.h"

namespace mp {

// Tables of values of two lines y = mx + c, then y from x and x from y on a third.
class straightline2 : public QuestionClip
{
public:
    static constexpr Range lowhighU2qu12a{2, 9};
    static constexpr Range lowhighU2qu12ab{1, 9};
    static constexpr Range lowhighU2qu12ac{-9, -2};
    static constexpr Range lowhighU2qu12ad{1, 9};
    static constexpr Range lowhighU2qu12ae{2, 9};
    static constexpr Range lowhighU2qu12af{1, 9};
    static constexpr Range lowhighU2qu12ag{2, 9};
    static constexpr Range lowhighU2qu12ah{1, 9};

    int U2qu12a = 2;   // gradient of the first line
    int U2qu12ab = 1;  // its y-intercept
    int U2qu12ac = -2; // gradient of the second line, always negative
    int U2qu12ad = 1;  // its y-intercept
    int U2qu12ae = 2;  // gradient of the third line
    int U2qu12af = 1;  // its y-intercept
    int U2qu12ag = 2;  // the x at which y on the third line is asked
    int U2qu12ah = 1;  // the x on the third line whose y is given

    // The x of each column of the two tables.
    static constexpr std::array<int, 4> tableX{-1, 0, 1, 2};

private:
    void setupquestion() override;
};

} // namespace mp
