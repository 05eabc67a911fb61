#pragma once

#include <string_view>

namespace mp {

// The number in front of a one-letter term, such as 12 for "12a"; not-a-number when the text is anything else.
// The number compares by value, so "12.0a" reads 12 too; "a12", "12" and "12ab" do not read.
double termCoefficient(std::string_view text, char letter);

} // namespace mp
