#pragma once

#include "sheet/input.h"

namespace mp {

// Boxes for typed algebra. Neither admits a space, a capital or a point.
inline constexpr Filter lettersDigitsAndSigns{"+-abcdefghijklmnopqrstuvwxyz0123456789"};
// The same with brackets and the caret of a power.
inline constexpr Filter lettersDigitsSignsAndBrackets{"0123456789abcdefghijklmnopqrstuvwxyz()+^-"};

} // namespace mp
