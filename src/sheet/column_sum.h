#pragma once

#include "sheet/node.h"

namespace mp {

// Written methods. A digit may be any node: a box, a decimal point, a struck figure, or nothing.

struct SumRow {
    Node sign; // or a word, on the left of the digits
    std::vector<Node> digits;
    bool ruledAbove = false;
};

// The rows end under one another, so that the columns line up.
Node columnSum(std::vector<SumRow> rows);

// The dividend inside the bracket, with the divisor on its left and the quotient above.
Node shortDivision(Node divisor, std::vector<Node> dividend, std::vector<Node> quotient);

} // namespace mp
