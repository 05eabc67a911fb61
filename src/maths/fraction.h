#pragma once

namespace mp {

// A fraction as it is written: 2/4 stays 2/4 until it is simplified. The denominator is never 0.
struct Fraction {
    int numerator = 0;
    int denominator = 1;

    double value() const { return static_cast<double>(numerator) / denominator; }
    // The highest common factor of the two terms.
    int commonFactor() const;
    // Any minus sign moves to the numerator.
    Fraction lowestTerms() const;
    Fraction scaled(int by) const { return {numerator * by, denominator * by}; }
    Fraction reciprocal() const { return {denominator, numerator}; }
    bool isProper() const { return numerator < denominator; }
};

// As on paper, before simplifying: a sum or difference stands over the product of the denominators.
Fraction operator+(Fraction a, Fraction b);
Fraction operator-(Fraction a, Fraction b);
Fraction operator*(Fraction a, Fraction b);
Fraction operator/(Fraction a, Fraction b);

// -1, 0 or 1 as the first is less than, equal in value to or greater than the second.
int compare(Fraction a, Fraction b);

// A whole number and a proper fraction, neither of them negative.
struct MixedNumber {
    int whole = 0;
    Fraction part;

    Fraction improper() const { return {whole * part.denominator + part.numerator, part.denominator}; }
    MixedNumber lowestTerms() const { return {whole, part.lowestTerms()}; }
};

// Over the same denominator: 10/4 gives 2 2/4.
MixedNumber toMixed(Fraction fraction);

} // namespace mp
