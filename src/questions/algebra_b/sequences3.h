#pragma once

#include "questions/question_clip.h"

namespace mp {

// The next term of five common sequences: doubling, adding, square numbers, each term the sum of the two before,
// and the triangular numbers.
class sequences3 : public QuestionClip
{
public:
    static constexpr Range lowhighU2qu11b{2, 5};
    static constexpr Range lowhighU2qu11e{1, 2};
    static constexpr Range lowhighU2qu11f{1, 3};
    static constexpr Range lowhighU2qu11g{4, 7};

    int U2qu11b = 2; // the first term of the doubling sequence
    int U2qu11c = 2; // the first term and the step of the adding sequence
    int U2qu11d = 2;
    int U2qu11e = 1; // the square numbers times 1 or 2
    int U2qu11f = 1; // the first two terms of the sequence whose terms are the sum of the two before
    int U2qu11g = 4;

    // The sequence whose each term is the sum of the two before: term 1 is f, term 2 is g.
    int sumOfTwoBefore(int n) const;

private:
    void setupquestion() override;
};

} // namespace mp
