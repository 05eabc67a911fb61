/*
 * Builds a page that turns a recurring decimal into a fraction by subtraction. recurringToFraction
 * writes two multiples of x whose recurring digits line up after the point, so that subtracting
 * one from the other leaves the block as a whole number, then divides by the multiplier of x and
 * cancels any common factor. The three registrations differ just in the decimal they pass.
 */
#include "questions/number_a/fdp12.h"
#include "worked/page.h"

#include <numeric>

namespace mp {

namespace {

Node multiple(int times)
{
    return times == 1 ? maths("x") : maths("{}x", times);
}

Node whyMultiply(const RecurringDecimal& decimal)
{
    // Here a single digit recurs straight after the point, so x itself serves as the smaller
    // multiple and only one multiplication needs explaining.
    if (decimal.toEnd() == 10)
        return text("Multiply $x$ by 10. The digits after the point stay the same.");
    return text("Multiply $x$ by {}{} moving the recurring digits to just before and after the decimal point",
                decimal.toEnd(), decimal.zeros > 0 ? " and 10" : "")
        .named("working8");
}

Page recurringToFraction(const RecurringDecimal& decimal)
{
    const int block = decimal.block;
    // Has to be the larger multiplier less the smaller for the subtraction to hold: with block 45,
    // 1000x = 45.4545... and 10x = 0.4545... give 990x = 45.
    const int denominator = decimal.denominator();
    // 45 and 990 share 45, which leaves 1/22. When this is 1 the simplifying step is skipped, and
    // dividing by it in the answer changes nothing.
    const int common = std::gcd(block, denominator);
    const Node larger = multiple(decimal.toEnd());
    const Node smaller = multiple(decimal.toStart());

    Page solution = page("Writing a recurring decimal as a fraction");
    solution
        .step(text("Call the decimal $x$. The dotted {} for ever.",
                   decimal.length() == 1 ? "digit repeats" : "digits repeat"),
              working(1, "x = {}", decimal.written()))
        .step(whyMultiply(decimal),
              column({working(2, "{} = {}", larger, decimal.writtenAfter(std::to_string(block) + ".")),
                      working(3, "{} = {}", smaller, decimal.writtenAfter("0."))},
                     6, Align::End))
        .step(column({text("Subtract {} from {}", smaller, larger).named("working9"),
                      text("The recurring digits cancel.")},
                     2),
              working(4, "{}x = {}", denominator, block))
        .step(text("Divide both sides by {}", denominator).named("working5"),
              maths("x = {}", frac(working(6, "{}", block), working(7, "{}", denominator))));
    if (common > 1)
        solution.step(text("To simplify, divide the top and the bottom by {}.", common),
                      maths("x = {}", frac(maths("{} ÷ {}", block, common), maths("{} ÷ {}", denominator, common))));
    return solution.answer(maths("{} = {}", decimal.written(),
                                 frac(working(10, "{}", block / common), working(11, "{}", denominator / common))));
}

} // namespace

REGISTER_PAGE(150, [](const fdp12& q) { return recurringToFraction(q.U2qu7a); });
REGISTER_PAGE(151, [](const fdp12& q) { return recurringToFraction(q.U2qu7b); });
REGISTER_PAGE(152, [](const fdp12& q) { return recurringToFraction(q.U2qu7c); });

} // namespace mp
