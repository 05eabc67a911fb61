/*
 * Asks for a sum, a product and a quotient of numbers in standard form, each answered as a
 * mantissa and an exponent. The ranges drawn in the set-up keep each answer's mantissa between 1
 * and 10, so an exponent follows directly from those given and is never adjusted. Widening a range
 * can break that.
 */
#include "questions/number_c/sform2.h"

#include "maths/rounding.h"
#include "maths/sampling.h"
#include "sheet/powers.h"
#include "sheet/stem.h"

namespace mp {
namespace {

constexpr Stem field{"standf"};
constexpr Stem shownAnswer{"U2hqu3ans"};

} // namespace

// The second number's exponent is one lower, so its mantissa counts a tenth: 2.3 x 10^5 + 1.4 x
// 10^4 has the mantissa 2.3 + 0.14 = 2.44. The largest sum is 3.9 + 0.39 = 4.29, so no carry
// reaches the exponent. Rounding clears the noise of adding binary fractions.
double sform2::sumMantissa() const
{
    return roundHalfUp(U2qu3r + U2qu3s / 10, 2);
}

// Both factors are held as tenths, so their product is in hundredths: 31 x 31 gives 9.61, the
// largest and still below 10.
double sform2::productMantissa() const
{
    return U2qu3u * U2qu3v / 100.0;
}

void sform2::setupquestion()
{
    constexpr Range exponent{-3, 3};
    U2qu3r = randomInRange({11, 39}) / 10.0;
    U2qu3s = randomInRange({11, 39}) / 10.0;
    U2qu3t = randomInRange({4, 8});
    U2qu3u = randomInRange({11, 31});
    U2qu3v = randomInRange({11, 31});
    std::tie(U2qu3w, U2qu3x) = nonZeroPair(randomSource(), exponent);
    U2qu3y = randomInRange({11, 31});
    U2qu3z = randomInRange({2, 3});
    std::tie(U2qu3aa, U2qu3bb) = nonZeroPair(randomSource(), exponent);
    // Building the dividend from the quotient makes the division come out evenly: 21 x 3 = 63
    // gives 6.3 ÷ 3 = 2.1. At most it is 31 x 3 = 93, so the dividend 9.3 is in standard form too.
    U2qu3yy = U2qu3y * U2qu3z;

    const auto askStandardForm = [this](const Node& given, double mantissa, int exponent) -> Part& {
        // Two shown numbers for each part: 12 and 13, then 14 and 15, then 16 and 17.
        const int first = 2 * static_cast<int>(parts().size()) + 12;
        const Control mantissaBox = box(digitsPointAndMinus, 4);
        return ask(maths("{} = {}", given, standardForm(mantissaBox, box(digitsPointAndMinus, 2))))
            .equalsEach({mantissa, 1.0 * exponent})
            .demands("standard form")
            .shows(standardForm(shownAnswer(first, mantissa), shownAnswer(first + 1, exponent)));
    };
    // Each number stands in brackets, so that the sum reads as the two numbers it is made of.
    const auto term = [](const std::string& mantissa, int exponentField, int exponent) {
        return bracketed(standardForm(mantissa, field(exponentField, exponent)));
    };

    say(text("Work out each of these. Give each answer in standard form."));
    askStandardForm(
        field(5, maths("{} + {}", term(numberText(U2qu3r), 6, U2qu3t), term(numberText(U2qu3s), 7, U2qu3t - 1))),
        sumMantissa(), U2qu3t)
        .page(358);
    // A fixed single decimal keeps the zero of a mantissa such as 2.0.
    askStandardForm(field(8, maths("{} x {}", term(fixedText(U2qu3u / 10.0, 1), 9, U2qu3w),
                                   term(fixedText(U2qu3v / 10.0, 1), 10, U2qu3x))),
                    productMantissa(), U2qu3w + U2qu3x)
        .page(359);
    askStandardForm(field(11, maths("{} ÷ {}", term(fixedText(U2qu3yy / 10.0, 1), 12, U2qu3aa),
                                    term(numberText(U2qu3z), 13, U2qu3bb))),
                    quotientMantissa(), U2qu3aa - U2qu3bb)
        .page(360);
}

REGISTER_QUESTION(sform2);

} // namespace mp
