#pragma once

#include "questions/question_clip.h"

namespace mp {

// Three quadratic equations to factorise and solve: (x + a)(x + b) = 0 multiplied out, x^2 - c^2 = 0, and
// (dx + e)(fx + g) = 0 multiplied out.
class factorisation1 : public QuestionClip
{
public:
    static constexpr Range lowhighU2qu10a{-8, 8};
    static constexpr Range lowhighU2qu10b{-8, 8};
    static constexpr Range lowhighU2qu10c{1, 8};
    static constexpr Range lowhighU2qu10d{2, 3};
    static constexpr Range lowhighU2qu10e{-3, 3};
    static constexpr Range lowhighU2qu10f{2, 3};
    static constexpr Range lowhighU2qu10g{-3, 3};

    int U2qu10a = 1; // the bracket numbers of equation 1
    int U2qu10b = 1;
    int U2qu10c = 1; // equation 2 is x^2 - c^2 = 0
    int U2qu10d = 2; // the brackets (dx + e)(fx + g) of equation 3
    int U2qu10e = 1;
    int U2qu10f = 2;
    int U2qu10g = 1;

    // The three equations as the question writes them.
    std::string monic() const;
    std::string differenceOfSquares() const;
    std::string nonMonic() const;

private:
    void setupquestion() override;
};

} // namespace mp
