#pragma once

#include <string_view>

namespace mp {

// Readings of typed text. Each gives not-a-number, which equals nothing, when the text has no such reading.
// So does a number of more than twelve significant digits: no answer has that many, and it could pass for noise.

// The number that the text begins with: "12-5" reads 12, ".5" reads 0.5.
double leadingNumber(std::string_view text);

// As leadingNumber, but only a whole number is a reading: "3.0" reads 3, "3.7" does not read.
double leadingInteger(std::string_view text);

// A number with nothing after it.
double wholeTextNumber(std::string_view text);

} // namespace mp
