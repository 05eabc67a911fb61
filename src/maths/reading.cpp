/*
 * Reads numbers from typed text. takeNumber consumes spaces, one sign and the digits from the
 * front of the view; the public readings differ only in what they then ask of the value or of the
 * text left over.
 */
#include "maths/reading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace mp {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Reads the number at the start of the text and leaves the rest.
double takeNumber(std::string_view& text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    // Only digits and points reach from_chars, so words such as "inf" and a second sign fail. It
    // stops at a second point: "1.2.3" reads 1.2 and leaves ".3".
    const std::string_view run = text.substr(0, text.find_first_not_of("0123456789."));
    double size = 0;
    const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), size, std::chars_format::fixed);
    if (error != std::errc())
        return notANumber;

    std::string digits(run.data(), end);
    text.remove_prefix(digits.size());
    std::erase(digits, '.');
    // With the point erased, the distance from the first to the last non-zero digit is one less
    // than the significant digits, so 12 means thirteen. Zero has no such digit and is let through
    // first.
    const bool tooFine =
        size != 0 && (digits.find_last_not_of('0') - digits.find_first_not_of('0') >= 12 || size < 1e-12);
    if (tooFine || size >= 1e15)
        return notANumber;
    return negative ? -size : size;
}

} // namespace

double leadingNumber(std::string_view text)
{
    return takeNumber(text);
}

double leadingInteger(std::string_view text)
{
    const double value = takeNumber(text);
    // Not-a-number is unequal to itself, so a failed reading stays one.
    return value == std::floor(value) ? value : notANumber;
}

double wholeTextNumber(std::string_view text)
{
    const double value = takeNumber(text);
    // Leading spaces are skipped but a trailing one is left over, so "5 " does not read.
    return text.empty() ? value : notANumber;
}

} // namespace mp
