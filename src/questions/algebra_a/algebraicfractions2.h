#pragma once

#include "questions/algebra_a/algebraicfractions1.h"

namespace mp {

// Adding, subtracting, multiplying and dividing algebraic fractions.
class algebraicfractions2 : public QuestionClip
{
public:
    int U2qu12a = 0, U2qu12b = 0, U2qu12c = 0, U2qu12d = 0; // (Aa + B)/c + (Ca + D)/c
    int U2qu12e = 0, U2qu12f = 0;                           // E/x - F/y
    int U2qu12h = 0, U2qu12i = 0;                           // Hf/g × Ih/i
    int U2qu12k = 0, U2qu12l = 0;                           // Kc/a ÷ KLcd/b
    // (x + M)(x + N)/(x + O) × (x + O)(x + P)/((x + N)(x + P)), with M and N each unlike O and P.
    int U2qu12m = 0, U2qu12n = 0, U2qu12o = 0, U2qu12p = 0;

    // The two fractions of that part, 1 to 5, in maths() markup.
    std::pair<AlgebraicFraction, AlgebraicFraction> fractions(int part) const;
    // The sign between them.
    static const char* operation(int part);

private:
    void setupquestion() override;
};

} // namespace mp
