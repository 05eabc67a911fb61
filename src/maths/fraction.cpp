/*
 * Works on fractions as they stand: sums go over the product of the denominators and nothing is
 * simplified on the way. Subtraction is built on addition, division on multiplication by the
 * reciprocal, and compare on subtraction.
 */
#include "maths/fraction.h"

#include <numeric>

namespace mp {

int Fraction::commonFactor() const
{
    return std::gcd(numerator, denominator);
}

Fraction Fraction::lowestTerms() const
{
    // std::gcd is never negative, so the sign is added here: 3/-6 is divided by -3 and gives -1/2.
    const int divisor = denominator < 0 ? -commonFactor() : commonFactor();
    return {numerator / divisor, denominator / divisor};
}

Fraction operator+(Fraction a, Fraction b)
{
    return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
}

Fraction operator-(Fraction a, Fraction b)
{
    return a + Fraction{-b.numerator, b.denominator};
}

Fraction operator*(Fraction a, Fraction b)
{
    return {a.numerator * b.numerator, a.denominator * b.denominator};
}

Fraction operator/(Fraction a, Fraction b)
{
    return a * b.reciprocal();
}

int compare(Fraction a, Fraction b)
{
    // lowestTerms leaves the denominator positive, so the numerator alone carries the sign of the
    // difference.
    const int difference = (a - b).lowestTerms().numerator;
    return (difference > 0) - (difference < 0);
}

MixedNumber toMixed(Fraction fraction)
{
    return {fraction.numerator / fraction.denominator,
            {fraction.numerator % fraction.denominator, fraction.denominator}};
}

} // namespace mp
