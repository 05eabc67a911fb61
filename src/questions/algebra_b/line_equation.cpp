#include "questions/algebra_b/line_equation.h"

#include <fmt/format.h>

namespace mp {

std::vector<std::string> lineEquationForms(int gradient, int intercept)
{
    // A negative number brings its own minus.
    return {fmt::format("{}x{}{}", gradient, intercept > 0 ? "+" : "", intercept),
            fmt::format("{}{}{}x", intercept, gradient > 0 ? "+" : "", gradient)};
}

} // namespace mp
