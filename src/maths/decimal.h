#pragma once

#include <cstdint>
#include <string>

namespace mp {

// A decimal that is not negative, held as its digits: units × 10^-decimals. Rounding follows the digits on show,
// not the nearest double, so 45.678950 goes up to 45.6790 however the double falls. An exact half goes up.
class Decimal
{
public:
    Decimal(std::int64_t units, int decimals);
    // A double that holds a decimal of no more than that many decimals, such as a drawn number of tenths.
    static Decimal of(double value, int decimals);

    // With exactly that many decimals, padded with zeros: 3.0, 0.50, 1500.
    std::string text() const;
    double value() const;

    // Without the zeros at its end: 45.5 for 45.500, 120 for 120.000.
    Decimal trimmed() const;
    // Where the digit of that place stands in text().
    std::size_t characterAt(int place) const;

    // The power of ten of the first digit that is not zero: 1 for 45.6, -2 for 0.035. 0 for zero itself.
    int firstPlace() const;
    // The digit in the place of that power of ten: 5 for the place -1 of 12.5.
    int digitAt(int place) const;
    // The same value, with zeros added after it until it shows that many significant figures.
    Decimal paddedTo(int figures) const;

    // To that power of ten: -2 for hundredths, 1 for tens. An exact half goes up.
    Decimal roundedAt(int place) const;
    // With the digits after that place dropped.
    Decimal cutAt(int place) const;
    // The next value up with nothing after that place: 45.7 for 45.68 at the place -1.
    Decimal nextUpAt(int place) const;
    Decimal roundedToPlaces(int places) const { return roundedAt(-places); }
    // To that many significant figures, with the zeros that they count and no more: 10 for 9.7 to 1 figure.
    Decimal roundedToFigures(int figures) const;
    // The place of the digit that decides rounding to that many figures.
    int placeAfterFigures(int figures) const { return firstPlace() - figures; }

    std::int64_t units;
    int decimals;
};

} // namespace mp
