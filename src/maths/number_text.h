#pragma once

#include <string>

namespace mp {

// The shortest text of a value without floating-point noise: 7, 0.3, -2.5.
// A value that does not end within twelve significant digits shows its first ten, cut and not rounded, and "…":
// 0.6666666666… for 2/3.
std::string numberText(double value);

// Exactly that many decimals, an exact half rounded away from zero: 12.50.
std::string fixedText(double value, int decimals);

// The digits a calculator shows before they are rounded: the value cut after that many decimals, and "…" where
// more digits follow, so that every digit shown is true: 50.265… for 16π, 9.00001759… for 9.0000175965. A value
// that ends within them shows as numberText does.
std::string cutText(double value, int decimals);

// A number's whole digits in threes, for an amount read rather than typed: 4,500,000; 2.1 stays as it is.
std::string inThrees(std::string number);

// Pounds and pence: £0.20.
std::string moneyText(double pounds);

} // namespace mp
