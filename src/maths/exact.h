#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mp {

// A rational number held exactly, for the checks where a decimal must compare without rounding: 3 × 25.1 is 75.3,
// and 35/100 × 1290 is the half 451.5. A term that would pass eighteen digits, a zero denominator or a malformed
// reading leaves it invalid, and an invalid value equals nothing, so no entry can overflow it.
class Exact
{
public:
    Exact() = default;
    Exact(std::int64_t whole) : top(whole) {}
    // In lowest terms, with any minus sign on top.
    Exact(std::int64_t numerator, std::int64_t denominator);
    static Exact invalid();

    // The whole text as a decimal: "-12.50", ".5", "3", spaces round it allowed. At most fifteen significant digits.
    static Exact ofDecimal(std::string_view text);
    // A decimal, or a fraction of two whole numbers: "3/8", "-1/4".
    static Exact ofTyped(std::string_view text);

    bool isValid() const { return bottom != 0; }
    std::int64_t numerator() const { return top; }
    std::int64_t denominator() const { return bottom; }
    double value() const;

    // To that many decimals, an exact half going away from zero.
    Exact rounded(int decimals) const;
    // Exactly that many decimals, as rounded() gives them; an invalid value gives "?".
    std::string fixed(int decimals) const;
    // The shortest decimal of the value, such as 75.3; "?" when it has none, as a third has not.
    std::string decimal() const;
    // The sign before fixed(decimals) in a line of working: "=" where that is the value, "≈" where it is rounded.
    std::string_view signBeforeFixed(int decimals) const { return rounded(decimals) == *this ? "=" : "≈"; }

    friend Exact operator+(Exact a, Exact b);
    friend Exact operator-(Exact a, Exact b);
    friend Exact operator*(Exact a, Exact b);
    friend Exact operator/(Exact a, Exact b);
    friend bool operator==(Exact a, Exact b) { return a.isValid() && a.top == b.top && a.bottom == b.bottom; }
    // Both must be valid; an invalid value is less than nothing and greater than nothing.
    friend bool operator<(Exact a, Exact b);

private:
    std::int64_t top = 0;
    std::int64_t bottom = 1; // 0 marks an invalid value
};

// (whole + sign × √radicand) ÷ denominator, as a quadratic's solution is. It is exact where the radicand is a square;
// otherwise the value is irrational, so never a half at the few decimals it is rounded to, and twelve decimals of it
// round as it does.
Exact surd(std::int64_t whole, int sign, std::int64_t radicand, std::int64_t denominator = 1);
// The whole square root of a square, or -1 for a number that is not one.
std::int64_t wholeRoot(std::int64_t number);

} // namespace mp
