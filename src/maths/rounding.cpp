/*
 * Clears floating-point noise by writing a value to twelve significant digits and reading it back;
 * equality and rounding are built on that.
 */
#include "maths/rounding.h"

#include <charconv>
#include <cmath>

namespace mp {

double withoutNoise(double value)
{
    if (!std::isfinite(value))
        return value;
    // Significant digits cannot clear a residue beside 0, so tiny values need an absolute bound.
    if (std::abs(value) < 1e-13)
        return 0;
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 11).ptr;
    std::from_chars(text, end, value);
    return value;
}

bool sameValue(double a, double b)
{
    return std::isfinite(a) && withoutNoise(a) == withoutNoise(b);
}

double roundHalfUp(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Cleaning before the floor saves the halves: 1.005 × 100 comes out just under 100.5, and
    // would otherwise round down to 1.00 instead of 1.01.
    return withoutNoise(std::floor(withoutNoise(value * scale) + 0.5) / scale);
}

double truncated(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return withoutNoise(std::trunc(withoutNoise(value * scale)) / scale);
}

} // namespace mp
