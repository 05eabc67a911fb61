#pragma once

#include "questions/algebra_b/two_functions.h"

namespace mp {

// f at a positive and at a negative whole number, and g at a positive one.
class functions2 : public TwoFunctions
{
public:
    static constexpr Range question134lowhigh1{1, 5};

    int question134var18 = 1; // f is worked out at var18, at -var20, and g at var21
    int question134var20 = 1;
    int question134var21 = 1;

private:
    void setupquestion() override;
};

} // namespace mp
