#pragma once

#include "questions/question_clip.h"

namespace mp {

// One algebraic fraction as the question sets it.
struct AlgebraicFraction {
    std::string numerator;
    std::string denominator;
};

// Simplifying five algebraic fractions, each of whose numerators has the denominator as a factor.
class algebraicfractions1 : public QuestionClip
{
public:
    int U2qu12a = 0, U2qu12b = 0; // part 1: (Aa + AB) / A
    int U2qu12c = 0, U2qu12d = 0; // part 2: (Cbc + CDc) / Cc
    int U2qu12e = 0, U2qu12f = 0; // part 3: (EFd² + Ed) / Ed
    int U2qu12g = 0, U2qu12h = 0; // part 4: (e + G)(e + H) / (e + G)
    // Part 5: (If + J)(Kf + L) / (If + J).
    int U2qu12i = 0, U2qu12j = 0, U2qu12k = 0, U2qu12l = 0;

    // The fraction of that part, 1 to 5, in maths() markup.
    AlgebraicFraction fraction(int part) const;

private:
    void setupquestion() override;
};

} // namespace mp
