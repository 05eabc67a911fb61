/*
 * Builds the worked pages for the upper and lower bounds of a rounded integer, and of a sum,
 * difference, product or quotient of two such integers. One Bound value drives each page: it
 * chooses between adding and subtracting a half, and the words to match. For calculations, a
 * constant table entry supplies the operation and says whether q must take the opposite bound.
 * Some results are also given to 1 decimal place, with text that the question supplies.
 */
#include "questions/number_c/bounds1.h"
#include "questions/number_c/bounds2.h"
#include "worked/page.h"

namespace mp {
namespace {

enum class Bound { Upper, Lower };

// The text keeps its own sign and spaces, so it can follow a number directly, as in 7 - 0.5. It
// must agree with withHalf, which works out the same half as a number.
const char* halfText(Bound bound)
{
    return bound == Bound::Upper ? " + 0.5" : " - 0.5";
}

// A half is right only because the numbers were rounded to the nearest integer.
double withHalf(int value, Bound bound)
{
    return bound == Bound::Upper ? value + 0.5 : value - 0.5;
}

const char* boundName(Bound bound)
{
    return bound == Bound::Upper ? "upper" : "lower";
}

// Bounds of one number.
Page ofNumber(const char* letter, int value, Bound bound)
{
    // For the value 7, the upper bound page ends on 7.5 and the lower bound page on 6.5.
    return page("Bounds of a rounded number")
        .step(text("${}$ was rounded to the nearest integer, so before rounding it was within half a unit of {}.",
                   letter, value),
              maths("{} = {}", letter, working(1, "{}", value)))
        .step(text("Every number from {} up to {} rounds to {}. For the {} bound, {} a half.", value - 0.5, value + 0.5,
                   value, boundName(bound), bound == Bound::Upper ? "add" : "subtract"),
              maths("{}{}", value, halfText(bound)).named("working2"))
        .answer(working(3, "{}", withHalf(value, bound)), std::string("The ") + boundName(bound) + " bound");
}

// A calculation with the two numbers. For the upper bound of the result, p takes its upper bound, and q its upper
// bound too unless a larger q makes the result smaller; the lower bound of the result takes the opposite of each.
struct Calculation {
    const char* operation; // as it is written between the brackets
    const char* resultName;
    const char* joining; // in words
    bool qOpposes;
    // A plain function pointer is enough, since the lambdas below capture nothing, and it lets the
    // entries be constexpr.
    double (*result)(double p, double q);
};

constexpr Calculation sum{"+", "sum", "plus", false, [](double p, double q) { return p + q; }};
// A larger q makes a difference smaller, so the bounds cross over. With 8 and 3, the upper bound
// is 8.5 - 2.5 = 6 and the lower is 7.5 - 3.5 = 4.
constexpr Calculation difference{"-", "difference", "minus", true, [](double p, double q) { return p - q; }};
constexpr Calculation product{"x", "product", "times", false, [](double p, double q) { return p * q; }};
// The pairing of bounds for a product and a quotient holds for positive numbers. A negative p or q
// could turn the order round, and a divisor must stay clear of 0 after its half is taken off.
constexpr Calculation quotient{"÷", "quotient", "divided by", true, [](double p, double q) { return p / q; }};

Bound opposite(Bound bound)
{
    return bound == Bound::Upper ? Bound::Lower : Bound::Upper;
}

// The last argument is null when the exact value is the answer. Otherwise it points to text held
// by the question, which only has to live as long as this call.
Page ofCalculation(const BoundsQuestion& q, const Calculation& calculation, Bound bound, const std::string* rounded)
{
    const Bound ofP = bound;
    // p follows the bound asked for, while q follows it or takes the other one, depending on the
    // operation.
    const Bound ofQ = calculation.qOpposes ? opposite(bound) : bound;
    const Node bracketP = bracketed(maths("{}{}", q.bound1, halfText(ofP)).named("working3"));
    const Node bracketQ = bracketed(maths("{}{}", q.bound2, halfText(ofQ)).named("working4"));
    // Uses the same two bounds as the brackets, so the number agrees with the working shown: 8 and
    // 3 as an upper product give 8.5 x 3.5 = 29.75.
    const double exact = calculation.result(withHalf(q.bound1, ofP), withHalf(q.bound2, ofQ));
    const std::string label = std::string("The ") + boundName(bound) + " bound";
    Page steps = page("Bounds of a calculation");
    steps
        .step("Each number was rounded to the nearest integer, so each lies within half a unit of its value.",
              maths("p = {}, q = {}", working(1, "{}", q.bound1), working(2, "{}", q.bound2)))
        .step(text("The {} {} comes from the {} bound of $p$ {} the {} bound of $q$.",
                   bound == Bound::Upper ? "largest" : "smallest", calculation.resultName, boundName(ofP),
                   calculation.joining, boundName(ofQ)),
              maths("{} {} {}", bracketP, calculation.operation, bracketQ))
        .step(text("Work out each bracket, then the {}.", calculation.resultName),
              maths("{} {} {} = {}", withHalf(q.bound1, ofP), calculation.operation, withHalf(q.bound2, ofQ),
                    working(5, "{}", exact)));
    if (!rounded)
        return steps.answer(maths("{}", exact), label);
    // The rounded value is shown as the question gives it and is not worked out from the exact one
    // here.
    return steps.step("The question asks for 1 decimal place.", maths("{} ≈ {}", exact, *rounded))
        .answer(working(6, "{}", *rounded), label + ", to 1 decimal place");
}

} // namespace

REGISTER_PAGE(36, [](const bounds1& q) { return ofNumber("p", q.bound1, Bound::Upper); });
REGISTER_PAGE(37, [](const bounds1& q) { return ofNumber("p", q.bound1, Bound::Lower); });
REGISTER_PAGE(38, [](const bounds1& q) { return ofNumber("q", q.bound2, Bound::Upper); });
REGISTER_PAGE(39, [](const bounds1& q) { return ofNumber("q", q.bound2, Bound::Lower); });
REGISTER_PAGE(40, [](const bounds2& q) { return ofCalculation(q, sum, Bound::Upper, nullptr); });
REGISTER_PAGE(41, [](const bounds2& q) { return ofCalculation(q, difference, Bound::Upper, nullptr); });
// Products and quotients pass the address of their rounded text, and sums and differences pass
// null, because adding or subtracting two halves leaves a whole number.
REGISTER_PAGE(42, [](const bounds2& q) { return ofCalculation(q, product, Bound::Upper, &q.uppermult); });
REGISTER_PAGE(43, [](const bounds2& q) { return ofCalculation(q, quotient, Bound::Upper, &q.upperdiv); });
REGISTER_PAGE(44, [](const bounds2& q) { return ofCalculation(q, sum, Bound::Lower, nullptr); });
REGISTER_PAGE(45, [](const bounds2& q) { return ofCalculation(q, difference, Bound::Lower, nullptr); });
REGISTER_PAGE(46, [](const bounds2& q) { return ofCalculation(q, product, Bound::Lower, &q.lowermult); });
REGISTER_PAGE(47, [](const bounds2& q) { return ofCalculation(q, quotient, Bound::Lower, &q.lowerdiv); });

} // namespace mp
