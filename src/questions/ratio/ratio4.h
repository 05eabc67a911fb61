#pragma once

#include "questions/ratio/ratio_question.h"

namespace mp {

// Sharing a mass of concrete among sand, cement and water in a ratio, for two mixes.
class ratio4 : public RatioQuestion
{
public:
    int U2fqu6a, U2fqu6b, U2fqu6c;              // mix 1's sand : cement : water
    int U2fqu6d;                                // the kilograms of mix 1 needed
    int U2fqu26a, U2fqu26b, U2fqu26c, U2fqu26d; // the same for mix 2

private:
    void setupquestion() override;
};

} // namespace mp
