/*
 * Does rational arithmetic on 64-bit terms, with 128-bit products in between. Decimal text is read
 * from its digits, never through a double. The arithmetic operators and rounding finish in
 * reduced(), which brings a result to lowest terms with a positive denominator and refuses terms
 * that are too large. A failed step gives the invalid value, which the arithmetic passes on, so
 * testing the end result is enough.
 */
#include "maths/exact.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <utility>

namespace mp {
namespace {

__extension__ typedef __int128 Wide;

// Each term stays within eighteen digits, so that a product of two fits a Wide with room to spare.
constexpr std::int64_t largest = 999'999'999'999'999'999;

Wide wideGcd(Wide a, Wide b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

Exact reduced(Wide numerator, Wide denominator)
{
    if (denominator == 0)
        return Exact::invalid();
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Wide divisor = wideGcd(numerator, denominator);
    if (divisor > 1) {
        numerator /= divisor;
        denominator /= divisor;
    }
    // The limit is tested after the reduction, so a large product that cancels is still kept.
    if (numerator > largest || numerator < -largest || denominator > largest)
        return Exact::invalid();
    return Exact(static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator));
}

std::string_view trimmed(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}

} // namespace

Exact::Exact(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0) {
        bottom = 0;
        return;
    }
    // The divisor takes the denominator's sign, so the division moves a minus to the top: 6/-4 has
    // the divisor -2 and becomes -3/2. Zero becomes 0/1. With one form for each value, == can
    // compare the terms directly.
    const std::int64_t divisor = std::gcd(numerator, denominator) * (denominator < 0 ? -1 : 1);
    top = numerator / divisor;
    bottom = denominator / divisor;
}

Exact Exact::invalid()
{
    Exact none;
    none.bottom = 0;
    return none;
}

Exact Exact::ofDecimal(std::string_view text)
{
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
    const auto isDigits = [](std::string_view run) { return run.find_first_not_of("0123456789") == run.npos; };
    // A second point ends up in decimals and fails the digit test, as does a space after the sign.
    if ((whole.empty() && decimals.empty()) || !isDigits(whole) || !isDigits(decimals))
        return invalid();

    std::string digits = std::string(whole) + std::string(decimals);
    // Leading zeros do not count towards the fifteen digits. If there are only zeros,
    // find_first_not_of gives npos and the minimum erases the whole string, which leaves the
    // numerator 0.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > 15 || decimals.size() > 15)
        return invalid();
    std::int64_t numerator = 0;
    if (!digits.empty())
        std::from_chars(digits.data(), digits.data() + digits.size(), numerator);
    std::int64_t denominator = 1;
    for (std::size_t i = 0; i < decimals.size(); ++i)
        denominator *= 10;
    return Exact(negative ? -numerator : numerator, denominator);
}

Exact Exact::ofTyped(std::string_view text)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return ofDecimal(text);
    const Exact top = ofDecimal(text.substr(0, slash));
    const Exact bottom = ofDecimal(text.substr(slash + 1));
    // Each side must be whole after reduction, so 3.0/8 passes and 1.5/2 does not. A zero below
    // the slash is left to the division, which gives the invalid value.
    if (!top.isValid() || !bottom.isValid() || top.bottom != 1 || bottom.bottom != 1)
        return invalid();
    return top / bottom;
}

double Exact::value() const
{
    return static_cast<double>(top) / static_cast<double>(bottom);
}

Exact Exact::rounded(int decimals) const
{
    if (!isValid() || decimals < 0 || decimals > 15)
        return invalid();
    Wide scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const Wide scaled = Wide{top} * scale;
    const Wide size = scaled < 0 ? -scaled : scaled;
    // Twice the remainder against the denominator tells an exact half from a value on either side of it.
    Wide quotient = size / bottom;
    // 451.5 is 903/2: the quotient is 451 and the remainder 1, and 2 × 1 reaches 2, so it becomes
    // 452. The sign is put back afterwards, so -451.5 gives -452.
    if (2 * (size % bottom) >= bottom)
        ++quotient;
    return reduced(scaled < 0 ? -quotient : quotient, scale);
}

std::string Exact::fixed(int decimals) const
{
    const Exact near = rounded(decimals);
    if (!near.isValid())
        return "?";
    Wide scaled = Wide{near.top};
    for (int i = 0; i < decimals; ++i)
        scaled *= 10;
    // Leaves no remainder, because the rounded value's denominator divides this power of ten: 0.50
    // is held as 1/2, and 100 / 2 gives the digits 50.
    scaled /= near.bottom;
    // The sign comes from the rounded number, so -0.001 to 2 decimals is 0.00 without a minus.
    const bool negative = scaled < 0;
    std::string digits = std::to_string(static_cast<std::int64_t>(negative ? -scaled : scaled));
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, decimals + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, ".");
    return (negative ? "-" : "") + digits;
}

std::string Exact::decimal() const
{
    Wide power = 1;
    // The first power of ten that the denominator divides gives the count of decimals: 1/8 stops
    // at 1000, for 0.125. isValid() is tested first, so the remainder is never taken by zero.
    for (int decimals = 0; decimals <= 15; ++decimals, power *= 10)
        if (isValid() && power % bottom == 0)
            return fixed(decimals);
    return "?";
}

Exact operator+(Exact a, Exact b)
{
    if (!a.isValid() || !b.isValid())
        return Exact::invalid();
    return reduced(Wide{a.top} * b.bottom + Wide{b.top} * a.bottom, Wide{a.bottom} * b.bottom);
}

Exact operator-(Exact a, Exact b)
{
    return a + (b * Exact(-1));
}

Exact operator*(Exact a, Exact b)
{
    if (!a.isValid() || !b.isValid())
        return Exact::invalid();
    return reduced(Wide{a.top} * b.top, Wide{a.bottom} * b.bottom);
}

Exact operator/(Exact a, Exact b)
{
    if (!a.isValid() || !b.isValid())
        return Exact::invalid();
    // A zero b puts 0 below, and a negative b puts a minus there; reduced() deals with both.
    return reduced(Wide{a.top} * b.bottom, Wide{a.bottom} * b.top);
}

bool operator<(Exact a, Exact b)
{
    // Multiplying across keeps the direction of the comparison because valid denominators are
    // positive.
    return a.isValid() && b.isValid() && Wide{a.top} * b.bottom < Wide{b.top} * a.bottom;
}

std::int64_t wholeRoot(std::int64_t number)
{
    if (number < 0)
        return -1;
    // The double root may be one out for large numbers, so its neighbours are tried, squared without overflow.
    const auto near = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(number))));
    for (std::int64_t root = std::max<std::int64_t>(near - 1, 0); root <= near + 1; ++root)
        if (static_cast<__int128>(root) * root == number)
            return root;
    return -1;
}

Exact surd(std::int64_t whole, int sign, std::int64_t radicand, std::int64_t denominator)
{
    if (radicand < 0 || denominator == 0)
        return Exact::invalid();
    // (3 + √25) / 2 takes this path and is exactly 4.
    if (const std::int64_t root = wholeRoot(radicand); root >= 0)
        return Exact(whole + sign * root, denominator);
    constexpr std::int64_t scale = 1'000'000'000'000;
    const double value = (static_cast<double>(whole) + sign * std::sqrt(static_cast<double>(radicand))) /
                         static_cast<double>(denominator);
    return Exact(std::llround(value * scale), scale);
}

} // namespace mp
