#pragma once

#include "questions/algebra_b/two_functions.h"

namespace mp {

// The composites fg at a positive and at a negative whole number, and gf at a positive one.
class functions3 : public TwoFunctions
{
public:
    static constexpr Range question134lowhigh1{1, 5};

    int question134var18 = 1; // fg is worked out at var18 and at -var20, and gf at var21
    int question134var20 = 1;
    int question134var21 = 1;

private:
    void setupquestion() override;
};

} // namespace mp
