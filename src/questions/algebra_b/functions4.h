#pragma once

#include "questions/algebra_b/two_functions.h"

namespace mp {

// The inverse of f as a fraction, then the inverses of f and g at a number.
class functions4 : public TwoFunctions
{
public:
    static constexpr Range question134lowhigh1{3, 7};
    static constexpr Range question134lowhigh2{2, 4};

    int question134var21 = 3; // what the inverse of f gives back, at f(var21)
    int question134var19 = 2; // what the inverse of g gives back, at g(var19)

private:
    void setupquestion() override;
};

} // namespace mp
