#pragma once

#include "questions/ratio/ratio_question.h"

namespace mp {

// Four ratios, two of two terms and two of three, to write in their simplest form.
class ratio2 : public RatioQuestion
{
public:
    int U2fqu6a, U2fqu6b, U2fqu6c;          // part 1's terms, and their highest common factor
    int U2fqu6d, U2fqu6e, U2fqu6f;          // part 2's
    int U2fqu6g, U2fqu6h, U2fqu6i, U2fqu6j; // part 3's three terms and their factor
    int U2fqu6k, U2fqu6l, U2fqu6m, U2fqu6n; // part 4's

private:
    void setupquestion() override;
};

} // namespace mp
