#pragma once

#include "questions/ratio/ratio_question.h"

namespace mp {

// The fraction of two concrete mixes that is sand, from their ratios.
class ratio1 : public RatioQuestion
{
public:
    int U2fqu6a, U2fqu6b, U2fqu6c; // sand, cement and water of mix 1
    int U2fqu6g;                   // the highest common factor of mix 1's sand and its total
    int U2fqu6d, U2fqu6e, U2fqu6f; // sand, cement and water of mix 2, which the question shows cement first
    int U2fqu6h;                   // the same factor for mix 2

private:
    void setupquestion() override;
};

} // namespace mp
