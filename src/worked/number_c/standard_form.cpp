/*
 * Builds the worked pages for writing numbers in standard form, turning them back into ordinary
 * numbers, and adding, multiplying and dividing them. Every page starts from the same highlighted
 * reminder and then shows steps whose parts are named by number through one Stem. The two
 * conversions back share one function, and so do multiplying and dividing, which differ in a table
 * of wording and the values passed in. Some mantissas and exponents are rebuilt here from the
 * question's fields and others are asked of the question, and both have to describe the same
 * number.
 */
#include "maths/number_text.h"
#include "questions/number_c/sform1.h"
#include "questions/number_c/sform2.h"
#include "sheet/powers.h"
#include "sheet/stem.h"
#include "worked/page.h"

namespace mp {
namespace {

constexpr Stem w{"working"};

Page standardFormPage(std::string heading)
{
    return page(std::move(heading))
        .show(highlighted(text("Standard form is a number at least 1 and less than 10, times a power of 10: {}.",
                               standardForm("$A$", "$n$"))));
}

// 10, 100 or 1000 as a power of 10.
int zerosOf(int power)
{
    // log10 works in floating point and may land just under a whole number, which a plain cast
    // would cut to one less; lround takes the nearest. The power must be at least 1.
    return static_cast<int>(std::lround(std::log10(power)));
}

Page largeToStandardForm(const sform1& q)
{
    const double mantissa = q.U2fqu4f / 10.0;
    // The extra factor of 10 makes up for the 10 taken out of the mantissa: 37 and 100 become 3.7
    // x 1000, still 3700, with exponent 3.
    const int times = q.U2fqu4h * 10;
    const int exponent = zerosOf(times);
    return standardFormPage("Writing a large number in standard form")
        .step("Start with the number as it is written.", w(1, q.U2fqu4i()))
        .step(text("Put the point after the first digit, to make a number at least 1 and less than 10: {}. To get back "
                   "to {}, it "
                   "must be multiplied by {}.",
                   mantissa, q.U2fqu4i(), times),
              maths("{} = {}", q.U2fqu4i(), w(2, maths("{} x {}", mantissa, times))))
        .step(text("{} is {} tens multiplied together, so it is {}.", times, exponent, power(10, exponent)),
              maths("{} x {} = {}", w(3, mantissa), times, standardForm(mantissa, w(4, exponent))))
        .answer(standardForm(mantissa, exponent));
}

Page smallToStandardForm(const sform1& q)
{
    const double mantissa = q.U2fqu4j / 10.0;
    // Top and bottom both lose a factor of 10, so the value stays: 46 over 10000 becomes 4.6 ÷
    // 1000, which is 0.0046, with exponent -3. This is whole-number division, so the field must be
    // a multiple of 10.
    const int over = q.U2fqu4l / 10;
    const int exponent = -zerosOf(over);
    return standardFormPage("Writing a small number in standard form")
        .step("Start with the number as it is written.", w(1, q.U2fqu4m()))
        .step(text("Move the point to just after the first non-zero digit, to make {}. That is {} times as big, so "
                   "divide by {} to keep the value.",
                   mantissa, over, over),
              maths("{} = {}", q.U2fqu4m(), w(2, maths("{} ÷ {}", mantissa, over))))
        .step("Dividing by a number is the same as multiplying by 1 over it.",
              w(3, maths("{} x {}", mantissa, frac(1, over))))
        .step(text("{} is {}, so 1 over {} is {}: a negative index means 1 over the power.", over, power(10, -exponent),
                   over, power(10, exponent)),
              maths("{} x {} = {}", mantissa, frac(1, over), standardForm(w(4, mantissa), w(5, exponent))))
        .answer(standardForm(mantissa, exponent));
}

Page toOrdinary(double mantissa, int exponent)
{
    // As an int this holds exponents from -9 to 9; the next power of ten would overflow.
    const int by = static_cast<int>(std::pow(10, std::abs(exponent)));
    const bool multiplies = exponent > 0;
    // The signed exponent serves both directions: 3.2 with 2 gives 320, and with -2 gives 0.032.
    // The wording of the steps uses the unsigned size instead.
    const double value = mantissa * std::pow(10.0, exponent);
    const char* places = std::abs(exponent) == 1 ? "place" : "places";
    return standardFormPage("Writing a number in standard form as an ordinary number")
        .step("Start with the number as it is written.", standardForm(w(1, mantissa), w(2, exponent)))
        .step(multiplies ? text("{} is {}, so multiply by {}: each digit moves {} {} to the left.", power(10, exponent),
                                by, by, exponent, places)
                         : text("{} is 1 over {}, so divide by {}: each digit moves {} {} to the right.",
                                power(10, exponent), by, by, -exponent, places),
              w(3, maths(multiplies ? "{} x {}" : "{} ÷ {}", mantissa, by)))
        .answer(w(4, value));
}

Page standardFormToOrdinary(const sform1& q)
{
    return toOrdinary(q.U2fqu4q(), q.U2fqu4o);
}

Page secondToOrdinary(const sform1& q)
{
    return toOrdinary(q.U2fqu4u(), q.U2fqu4s);
}

// An index as it stands after a sign: a negative one in brackets.
Node afterSign(int index)
{
    // Gives 4 + (-2) instead of two signs in a row.
    return index < 0 ? bracketed(index) : Node(index);
}

Node term(const std::string& mantissa, int exponent)
{
    return bracketed(standardForm(mantissa, exponent));
}

Page addingInStandardForm(const sform2& q)
{
    const double first = q.U2qu3r * std::pow(10.0, q.U2qu3t);
    // The second exponent is one less than the first, here and in the step that shows the sum.
    // With 3, 4 and 5 the sum is 300000 + 40000 = 340000, so the mantissa is 3 + 4/10 = 3.4 and
    // the exponent stays 5.
    const double second = q.U2qu3s * std::pow(10.0, q.U2qu3t - 1);
    // The answer keeps the larger exponent, which needs a sum mantissa below 10; a carry into a
    // new digit would call for a higher power.
    return standardFormPage("Adding numbers in standard form")
        .step("Start with the sum as it is written.",
              w(1, maths("{} + {}", term(numberText(q.U2qu3r), q.U2qu3t), term(numberText(q.U2qu3s), q.U2qu3t - 1))))
        .step("The powers of 10 differ, so write each number as an ordinary number before adding.",
              w(4, maths("{} + {}", first, second)))
        .step("Add them.", maths("{} + {} = {}", first, second, w(5, first + second)))
        .step(text("Put the point after the first digit, to make {}. It moved {} places, so the power of 10 is {}.",
                   q.sumMantissa(), q.U2qu3t, power(10, q.U2qu3t)),
              maths("{} = {}", first + second, standardForm(q.sumMantissa(), q.U2qu3t)))
        .answer(standardForm(w(6, q.sumMantissa()), w(7, q.U2qu3t)));
}

// The wording of a product or a quotient, which work alike: the numbers and the powers of 10 each on their own.
struct Operation {
    // The fields are filled by position and share one type, so swapping two of them would still
    // compile and show only in the page's wording.
    const char* heading;
    const char* name;
    const char* sign;
    const char* apart;
    const char* verb;
    const char* law;
    const char* indexSign;
};

constexpr Operation times{"Multiplying numbers in standard form",
                          "product",
                          "x",
                          "Multiplying can be done in any order: multiply the numbers, and multiply the powers of 10.",
                          "Multiply the numbers.",
                          "Powers of the same base multiply by adding their indices.",
                          "+"};
constexpr Operation over{"Dividing numbers in standard form",
                         "division",
                         "÷",
                         "Divide the numbers, and divide the powers of 10, each on their own.",
                         "Divide the numbers.",
                         "Powers of the same base divide by subtracting the second index from the first.",
                         "-"};

// The page ends by saying that the mantissa needs no adjusting, so callers must pass one at least
// 1 and less than 10. The exponent is taken as given, so it has to match the operation's index
// sign.
Page operating(const Operation& operation, const std::string& first, const std::string& second, int firstExponent,
               int secondExponent, double mantissa, int exponent)
{
    // A format for one pair, such as "{} ÷ {}", used for the numbers and again for the powers. The
    // x between the two brackets stays for a division too: (8.4 ÷ 2) x (10^7 ÷ 10^3) = 4.2 x 10^4.
    const std::string between = std::string("{} ") + operation.sign + " {}";
    return standardFormPage(operation.heading)
        .step(text("Start with the {} as it is written.", operation.name),
              w(1, maths(between, term(first, firstExponent), term(second, secondExponent))))
        .step(operation.apart, w(4, maths("(" + between + ") x (" + between + ")", first, second,
                                          power(10, w(5, firstExponent)), power(10, w(6, secondExponent)))))
        .step(operation.verb, maths(between + " = {}", first, second, w(7, mantissa)))
        .step(operation.law, maths(between + " = {} = {}", power(10, firstExponent), power(10, secondExponent),
                                   power(10, maths(std::string("{} ") + operation.indexSign + " {}", firstExponent,
                                                   afterSign(secondExponent))),
                                   power(10, w(8, exponent))))
        .step(text("{} is at least 1 and less than 10, so the answer is already in standard form.", mantissa))
        .answer(standardForm(w(9, mantissa), w(10, exponent)));
}

Page multiplyingInStandardForm(const sform2& q)
{
    // Both numbers are held in tenths, so 25 is 2.5. They go in as text, which settles their
    // format here.
    return operating(times, fixedText(q.U2qu3u / 10.0, 1), fixedText(q.U2qu3v / 10.0, 1), q.U2qu3w, q.U2qu3x,
                     q.productMantissa(), q.U2qu3w + q.U2qu3x);
}

Page dividingInStandardForm(const sform2& q)
{
    // Only the first number is in tenths; the divisor is used as it stands. The indices subtract,
    // so 7 and 3 give 4.
    return operating(over, fixedText(q.U2qu3yy / 10.0, 1), numberText(q.U2qu3z), q.U2qu3aa, q.U2qu3bb,
                     q.quotientMantissa(), q.U2qu3aa - q.U2qu3bb);
}

} // namespace

REGISTER_PAGE(358, addingInStandardForm);
REGISTER_PAGE(359, multiplyingInStandardForm);
REGISTER_PAGE(360, dividingInStandardForm);
REGISTER_PAGE(354, largeToStandardForm);
REGISTER_PAGE(355, smallToStandardForm);
REGISTER_PAGE(356, standardFormToOrdinary);
REGISTER_PAGE(357, secondToOrdinary);

} // namespace mp
