#pragma once

#include <string>

namespace mp {

// The shortest text of a value without floating-point noise: 7, 0.3, -2.5.
// A value that does not end within twelve significant digits shows ten and "…".
std::string numberText(double value);

// Exactly that many decimals, an exact half rounded away from zero: 12.50.
std::string fixedText(double value, int decimals);

// Pounds and pence: £0.20.
std::string moneyText(double pounds);

} // namespace mp
