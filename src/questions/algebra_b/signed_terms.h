#pragma once

#include <string>
#include <string_view>

namespace mp {

// A term that follows another, with its sign spaced as maths() sets it: " + 5x", or " - 5x" for -5. A coefficient
// of 1 keeps its 1, as in x^2 + 1x - 12.
std::string signedTerm(int coefficient, std::string_view letters = {});

} // namespace mp
