#pragma once

#include "questions/number_a/four_operations.h"

namespace mp {

// The four operations with decimals. Each value is held in tenths, and pp in hundredths.
class numberops2 : public FourOperations
{
public:
    numberops2() : FourOperations(5) {}

    int U2fqu1i, U2fqu1j;                            // i + j
    int U2fqu1k, U2fqu1l;                            // k − l
    int U2fqu1m, U2fqu1n;                            // m × n
    int U2fqu1o, U2fqu1p, U2fqu1pp;                  // pp ÷ p = o
    Node U2fqu1qu5, U2fqu1qu6, U2fqu1qu7, U2fqu1qu8; // the sums as they are asked

private:
    void setupquestion() override;
};

} // namespace mp
