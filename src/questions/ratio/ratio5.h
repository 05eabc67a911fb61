#pragma once

#include "questions/ratio/ratio_question.h"

namespace mp {

// The sand, cement and water for some patios, scaled to another number of patios, for two mixes.
class ratio5 : public RatioQuestion
{
public:
    int U2fqu6f;                                           // the patios that the first mix makes
    int U2fqu6g, U2fqu6h, U2fqu6i;                         // its kilograms of sand, cement and water
    int U2fqu6jb;                                          // the patios wanted
    int U2fqu26f, U2fqu26g, U2fqu26h, U2fqu26i, U2fqu26jb; // the same for the second mix

private:
    void setupquestion() override;
};

} // namespace mp
