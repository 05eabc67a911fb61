#pragma once

#include "sheet/node.h"

namespace mp {

// A number with one of its characters picked out on a patch of colour, such as the digit that decides a rounding.
// Flattened, the picked character stands between asterisks: 45.67*8*912.
Node withMarkedDigit(const std::string& number, std::size_t position);

} // namespace mp
