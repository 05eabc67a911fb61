/*
 * Works on whole numbers, so rounding follows the decimal digits themselves. A place is a power of
 * ten, and decimals + place is how many digits of units lie after it. Rounded and cut results go
 * through the constructor, which turns a negative count of decimals back into zeros.
 */
#include "maths/decimal.h"

#include <algorithm>
#include <cmath>

namespace mp {
namespace {

std::int64_t tenTo(int power)
{
    std::int64_t result = 1;
    for (int i = 0; i < power; ++i)
        result *= 10;
    return result;
}

int digitCount(std::int64_t units)
{
    int count = 1;
    for (; units >= 10; units /= 10)
        ++count;
    return count;
}

} // namespace

Decimal::Decimal(std::int64_t units, int decimals) : units(units), decimals(decimals)
{
    // A negative count of decimals is a whole number with zeros after it.
    if (decimals < 0) {
        this->units *= tenTo(-decimals);
        this->decimals = 0;
    }
}

Decimal Decimal::of(double value, int decimals)
{
    return {std::llround(value * static_cast<double>(tenTo(decimals))), decimals};
}

std::string Decimal::text() const
{
    std::string digits = std::to_string(units);
    if (decimals == 0)
        return digits;
    // Zeros go in front until one digit is left for the whole part: 5 units with 2 decimals become
    // 005, then 0.05.
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, ".");
    return digits;
}

double Decimal::value() const
{
    // Both are exact in a double, so the quotient is the double nearest to the decimal.
    return static_cast<double>(units) / static_cast<double>(tenTo(decimals));
}

Decimal Decimal::trimmed() const
{
    Decimal shorter = *this;
    while (shorter.decimals > 0 && shorter.units % 10 == 0) {
        shorter.units /= 10;
        --shorter.decimals;
    }
    return shorter;
}

std::size_t Decimal::characterAt(int place) const
{
    // A value below 1 still shows one whole digit, its 0. Places after the point step over the
    // point: in 12.5, place 0 is at index 1 and place -1 at index 3.
    const int wholeDigits = std::max(1, firstPlace() + 1);
    return static_cast<std::size_t>(place >= 0 ? wholeDigits - 1 - place : wholeDigits - place);
}

int Decimal::firstPlace() const
{
    return units == 0 ? 0 : digitCount(units) - 1 - decimals;
}

int Decimal::digitAt(int place) const
{
    const int shift = place + decimals;
    if (shift < 0)
        return 0;
    return static_cast<int>(units / tenTo(shift) % 10);
}

Decimal Decimal::paddedTo(int figures) const
{
    // The maximum keeps the decimals already there. 0.5 to 3 figures needs 3 - 1 + 1 = 3 decimals,
    // giving 0.500.
    const int wanted = std::max(decimals, figures - 1 - firstPlace());
    return {units * tenTo(wanted - decimals), wanted};
}

Decimal Decimal::roundedAt(int place) const
{
    const int drop = decimals + place;
    if (drop <= 0)
        return {units * tenTo(-drop), -place};
    const std::int64_t unit = tenTo(drop);
    // Adding half a unit before the division sends halves up: 1285 at place 1 is (1285 + 5) / 10 =
    // 129 with -1 decimals, which is 1290.
    return {(units + unit / 2) / unit, -place};
}

Decimal Decimal::cutAt(int place) const
{
    const int drop = decimals + place;
    if (drop <= 0)
        return {units * tenTo(-drop), -place};
    return {units / tenTo(drop), -place};
}

Decimal Decimal::nextUpAt(int place) const
{
    const Decimal down = cutAt(place);
    // Steps up even from a value that already ends at the place, so 45.7 at place -1 gives 45.8.
    return {down.units + tenTo(down.decimals + place), down.decimals};
}

Decimal Decimal::roundedToFigures(int figures) const
{
    Decimal rounded = roundedAt(placeAfterFigures(figures) + 1);
    // Rounding up past a power of ten adds a figure: 9.96 to 2 figures is 10, not 10.0.
    if (rounded.units != 0 && digitCount(rounded.units) > figures && rounded.decimals > 0)
        rounded = {rounded.units / 10, rounded.decimals - 1};
    return rounded;
}

} // namespace mp
