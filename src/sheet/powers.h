#pragma once

#include "sheet/node.h"

namespace mp {

// A root other than the square root: its index stands small in the crook of the sign, as the 3 of a cube root.
Node rootOf(Node radicand, Node index);
Node cubeRoot(Node radicand);

// A number in standard form, "x 10" standing between the mantissa and its raised exponent. Either may be a box.
Node standardForm(Node mantissa, Node exponent);

// A fraction to stand as an index, as the 2/3 of 8^(2/3): raised clear of the line, not hanging below it.
Node fractionalIndex(int numerator, int denominator);

} // namespace mp
