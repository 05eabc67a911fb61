#pragma once

#include "questions/algebra_b/completing_the_square.h"

namespace mp {

// The minimum points of two curves, found by completing the square.
class completingthesquare2 : public CompletingTheSquare
{
private:
    void setupquestion() override;
};

} // namespace mp
