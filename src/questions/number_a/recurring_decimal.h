#pragma once

#include "sheet/node.h"

namespace mp {

// A decimal below 1: some zeros after the point, then a block of digits that repeats for ever.
struct RecurringDecimal {
    int block;
    int zeros = 0;

    int length() const;
    // The powers of ten that bring the point to the start of the first block, and to its end.
    int toStart() const;
    int toEnd() const;
    // The decimal is the block over this.
    int denominator() const { return toEnd() - toStart(); }

    Node written() const { return writtenAfter("0." + std::string(zeros, '0')); }
    // The dotted block after other digits.
    Node writtenAfter(const std::string& start) const;
};

} // namespace mp
