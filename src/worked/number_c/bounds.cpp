#include "questions/number_c/bounds1.h"
#include "questions/number_c/bounds2.h"
#include "worked/page.h"

namespace mp {
namespace {

enum class Bound { Upper, Lower };

const char* halfText(Bound bound)
{
    return bound == Bound::Upper ? " + (1 ÷ 2)" : " - (1 ÷ 2)";
}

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
    return page("Bounds of a rounded number")
        .step(text("${}$ was rounded to the nearest integer, so before rounding it was within half a unit of {}.",
                   letter, value),
              maths("{} = {}", letter, working(1, "{}", value)))
        .step(text("Every number from {} up to {} rounds to {}. For the {} bound, {} a half.", value - 0.5, value + 0.5,
                   value, boundName(bound), bound == Bound::Upper ? "add" : "subtract"),
              maths("{}{}", value, halfText(bound)).named("working2"))
        .answer(working(3, "{}", withHalf(value, bound)), std::string("The ") + boundName(bound) + " bound");
}

// One calculation: the bound of each number that gives the wanted bound of the result, and why.
struct Calculation {
    Bound bound;
    const char* operation; // as it is written between the brackets
    const char* resultName;
    Bound ofP;
    Bound ofQ;
    const char* why;
    double (*result)(double p, double q);
};

Page ofCalculation(const BoundsQuestion& q, const Calculation& calculation, const std::string* rounded)
{
    const Node bracketP = bracketed(maths("{}{}", q.bound1, halfText(calculation.ofP)).named("working3"));
    const Node bracketQ = bracketed(maths("{}{}", q.bound2, halfText(calculation.ofQ)).named("working4"));
    const double exact = calculation.result(withHalf(q.bound1, calculation.ofP), withHalf(q.bound2, calculation.ofQ));
    const std::string label = std::string("The ") + boundName(calculation.bound) + " bound";
    Page steps = page("Bounds of a calculation");
    steps
        .step("Each number was rounded to the nearest integer, so each lies within half a unit of its value.",
              maths("p = {}, q = {}", working(1, "{}", q.bound1), working(2, "{}", q.bound2)))
        .step(calculation.why, maths("{} {} {}", bracketP, calculation.operation, bracketQ))
        .step(text("Work out each bracket, then the {}.", calculation.resultName),
              maths("{} {} {} = {}", withHalf(q.bound1, calculation.ofP), calculation.operation,
                    withHalf(q.bound2, calculation.ofQ), working(5, "{}", exact)));
    if (!rounded)
        return steps.answer(maths("{}", exact), label);
    return steps.step("The question asks for 1 decimal place.", maths("{} ≈ {}", exact, *rounded))
        .answer(working(6, "{}", *rounded), label + ", to 1 decimal place");
}

constexpr Calculation upperSum{Bound::Upper,
                               "+",
                               "sum",
                               Bound::Upper,
                               Bound::Upper,
                               "The largest sum comes from the upper bounds of both numbers.",
                               [](double p, double q) { return p + q; }};
constexpr Calculation upperDifference{Bound::Upper,
                                      "-",
                                      "difference",
                                      Bound::Upper,
                                      Bound::Lower,
                                      "The largest difference takes the smallest $q$ from the largest $p$.",
                                      [](double p, double q) { return p - q; }};
constexpr Calculation upperProduct{Bound::Upper,
                                   "x",
                                   "product",
                                   Bound::Upper,
                                   Bound::Upper,
                                   "The largest product comes from the upper bounds of both numbers.",
                                   [](double p, double q) { return p * q; }};
constexpr Calculation upperQuotient{Bound::Upper,
                                    "÷",
                                    "quotient",
                                    Bound::Upper,
                                    Bound::Lower,
                                    "The largest quotient divides the largest $p$ by the smallest $q$.",
                                    [](double p, double q) { return p / q; }};
constexpr Calculation lowerSum{Bound::Lower,
                               "+",
                               "sum",
                               Bound::Lower,
                               Bound::Lower,
                               "The smallest sum comes from the lower bounds of both numbers.",
                               [](double p, double q) { return p + q; }};
constexpr Calculation lowerDifference{Bound::Lower,
                                      "-",
                                      "difference",
                                      Bound::Lower,
                                      Bound::Upper,
                                      "The smallest difference takes the largest $q$ from the smallest $p$.",
                                      [](double p, double q) { return p - q; }};
constexpr Calculation lowerProduct{Bound::Lower,
                                   "x",
                                   "product",
                                   Bound::Lower,
                                   Bound::Lower,
                                   "The smallest product comes from the lower bounds of both numbers.",
                                   [](double p, double q) { return p * q; }};
constexpr Calculation lowerQuotient{Bound::Lower,
                                    "÷",
                                    "quotient",
                                    Bound::Lower,
                                    Bound::Upper,
                                    "The smallest quotient divides the smallest $p$ by the largest $q$.",
                                    [](double p, double q) { return p / q; }};

} // namespace

REGISTER_PAGE(36, [](const bounds1& q) { return ofNumber("p", q.bound1, Bound::Upper); });
REGISTER_PAGE(37, [](const bounds1& q) { return ofNumber("p", q.bound1, Bound::Lower); });
REGISTER_PAGE(38, [](const bounds1& q) { return ofNumber("q", q.bound2, Bound::Upper); });
REGISTER_PAGE(39, [](const bounds1& q) { return ofNumber("q", q.bound2, Bound::Lower); });
REGISTER_PAGE(40, [](const bounds2& q) { return ofCalculation(q, upperSum, nullptr); });
REGISTER_PAGE(41, [](const bounds2& q) { return ofCalculation(q, upperDifference, nullptr); });
REGISTER_PAGE(42, [](const bounds2& q) { return ofCalculation(q, upperProduct, &q.uppermult); });
REGISTER_PAGE(43, [](const bounds2& q) { return ofCalculation(q, upperQuotient, &q.upperdiv); });
REGISTER_PAGE(44, [](const bounds2& q) { return ofCalculation(q, lowerSum, nullptr); });
REGISTER_PAGE(45, [](const bounds2& q) { return ofCalculation(q, lowerDifference, nullptr); });
REGISTER_PAGE(46, [](const bounds2& q) { return ofCalculation(q, lowerProduct, &q.lowermult); });
REGISTER_PAGE(47, [](const bounds2& q) { return ofCalculation(q, lowerQuotient, &q.lowerdiv); });

} // namespace mp
