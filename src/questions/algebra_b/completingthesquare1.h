#pragma once

#include "questions/algebra_b/completing_the_square.h"

namespace mp {

// Two quadratic equations solved by completing the square, exactly as p ± √q and then to 2 decimal places.
class completingthesquare1 : public CompletingTheSquare
{
private:
    void setupquestion() override;
};

} // namespace mp
