#include "maths/number_text.h"

#include "maths/rounding.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace mp {
namespace {

// The number of digits before the point, counted from the first that is not 0: 2 for 50.3, -1 for 0.004.
int wholeDigits(double value)
{
    return static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
}

// The value to that many significant digits, never in exponent form.
std::string significantText(double value, int digits)
{
    return fmt::format("{:.{}f}", value, std::max(0, digits - wholeDigits(value)));
}

// A value that goes on, cut after that many decimals and followed by "…". It is cut, not rounded, so that the last
// digit shown is the value's own: 0.6666666666… for 2/3, never 0.6666666667….
std::string cutAndGoingOn(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double cut = std::trunc(value * scale) / scale;
    return fmt::format("{}{:.{}f}…", value < 0 ? "-" : "", std::abs(cut), decimals);
}

std::string withoutTrailingZeros(std::string text)
{
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

} // namespace

std::string numberText(double value)
{
    if (!std::isfinite(value))
        return "NaN"; // a fault of the caller, which the sweep reports
    const double clean = withoutNoise(value);
    if (clean == 0)
        return "0";

    // One endless value in ten has a zero as its twelfth digit, so the test is how far the value lies from its cut.
    std::string text = withoutTrailingZeros(significantText(clean, 12));
    const bool isShort = text.size() < 10;
    const bool ends = isShort || std::abs(value - clean) <= std::abs(value) * 1e-15;
    return ends ? text : cutAndGoingOn(value, std::max(0, 10 - wholeDigits(value)));
}

std::string fixedText(double value, int decimals)
{
    const double size = roundHalfUp(std::abs(value), decimals);
    return fmt::format("{}{:.{}f}", value < 0 && size != 0 ? "-" : "", size, decimals);
}

std::string cutText(double value, int decimals)
{
    if (!std::isfinite(value))
        return "NaN";
    // A value ends when its twelve digits are all it has, give or take the noise, and lie within the decimals.
    // Twelve digits are too few to tell where a long value goes on, so that one is cut from its own digits.
    const double clean = withoutNoise(value);
    if (std::abs(value - clean) <= std::abs(value) * 1e-15 && roundHalfUp(clean, decimals) == clean)
        return numberText(clean);
    return cutAndGoingOn(value, decimals);
}

std::string inThrees(std::string number)
{
    const std::size_t first = number.find_first_of("0123456789");
    if (first == std::string::npos)
        return number;
    std::size_t end = number.find_first_not_of("0123456789", first);
    if (end == std::string::npos)
        end = number.size();
    for (std::size_t at = end; at > first + 3; at -= 3)
        number.insert(at - 3, ",");
    return number;
}

std::string moneyText(double pounds)
{
    return "£" + fixedText(pounds, 2);
}

} // namespace mp
