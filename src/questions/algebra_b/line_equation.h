#pragma once

#include <string>
#include <vector>

namespace mp {

// The right-hand side of y = mx + c as typed, gradient first and then intercept first: 3x-4 and -4+3x.
std::vector<std::string> lineEquationForms(int gradient, int intercept);

} // namespace mp
