#pragma once

#include "questions/number_a/four_operations.h"

namespace mp {

// The four operations with whole numbers.
class numberops1 : public FourOperations
{
public:
    numberops1() : FourOperations(1) {}

    int U2fqu1a, U2fqu1b;                            // a + b
    int U2fqu1c, U2fqu1d;                            // c − d
    int U2fqu1e, U2fqu1f;                            // e × f
    int U2fqu1g, U2fqu1h, U2fqu1hh;                  // hh ÷ h = g
    Node U2fqu1qu1, U2fqu1qu2, U2fqu1qu3, U2fqu1qu4; // the sums as they are asked

private:
    void setupquestion() override;
};

} // namespace mp
