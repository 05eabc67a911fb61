#pragma once

#include "questions/number_a/four_operations.h"

namespace mp {

// The four operations with negative numbers.
class numberops3 : public FourOperations
{
public:
    numberops3() : FourOperations(9) {}

    int U2fqu1q, U2fqu1r;           // q + r
    int U2fqu1s, U2fqu1t;           // s − t
    int U2fqu1u, U2fqu1v;           // u × v
    int U2fqu1w, U2fqu1x, U2fqu1xx; // xx ÷ x = w

private:
    void setupquestion() override;
};

} // namespace mp
