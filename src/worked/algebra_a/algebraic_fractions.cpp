/*
 * Builds ten worked pages that simplify, add, subtract, multiply and divide algebraic fractions
 * with the numbers of the question at hand. The pages for algebraicfractions1 fill in a Cancelling
 * and leave the order of steps to byCancelling, while those for algebraicfractions2 lay out their
 * own steps. Fractions are numbered in the order in which they appear on a page, and their parts
 * are named by that number. A step inserted with a new fraction therefore shifts the numbers after
 * it.
 */
#include "questions/algebra_a/algebraicfractions2.h"
#include "worked/page.h"

#include <fmt/format.h>

namespace mp {
namespace {

// Every letter italic, also in a product of letters such as 12fh.
Node algebra(const std::string& markup)
{
    // The dollar signs are added here, so the markup passed in carries none of its own.
    return maths("$" + markup + "$");
}

// The page's fraction of that number: its numerator and denominator are named for it.
Node fraction(int number, const std::string& numerator, const std::string& denominator)
{
    const std::string n = std::to_string(number);
    return frac(algebra(numerator).named("numerator" + n), algebra(denominator).named("denominator" + n));
}

Node fraction(int number, const AlgebraicFraction& shown)
{
    return fraction(number, shown.numerator, shown.denominator);
}

Node answer(const std::string& result)
{
    // A result of byCancelling is no longer a fraction, so it has a name of its own instead of a
    // numbered numerator.
    return algebra(result).named("answer");
}

const char* const simplestForm = "Answer, in its simplest form";

// How one fraction of the question simplifies: the numerator factorised, and the factor that then cancels.
struct Cancelling {
    // The pages fill these members by position, so their order matters. In all five pages the
    // common factor is the whole denominator, which is why the result is written without one.
    const char* heading;
    Node whyFactorised;
    AlgebraicFraction factorised;
    std::string commonFactor; // algebra markup
    std::string result;
    Node check; // a line that expands the factors again, or none
};

Page byCancelling(const AlgebraicFraction& question, const Cancelling& steps)
{
    Page page(steps.heading);
    page.step("Start with the fraction as it is written.", fraction(1, question))
        .step(steps.whyFactorised, fraction(2, steps.factorised));
    // An omitted check is an empty node, and its step is then left out. The call changes the page
    // in place, so its return value is not needed here.
    if (steps.check)
        page.step(steps.check);
    return page.step(text("Cancel the common factor ${}$ from the top and the bottom.", steps.commonFactor))
        .answer(answer(steps.result), simplestForm);
}

const char* const takingOutAFactor = "Simplifying an algebraic fraction by taking out a common factor";
const char* const factorisingAQuadratic = "Simplifying an algebraic fraction by factorising a quadratic";

Page commonNumber(const algebraicfractions1& q)
{
    // The a inside the markup is the letter of the formula, while the variable a is a number; the
    // other pages mix the two in the same way. With a = 3 and b = 4 the numerator becomes 3(a + 4)
    // over 3, which leaves a + 4.
    const int a = q.U2qu12a, b = q.U2qu12b;
    return byCancelling(
        q.fraction(1),
        {takingOutAFactor,
         text("{} is a factor of both terms of the numerator, so take it out: {} x {} = {}.", a, a, b, a * b),
         {fmt::format("{}(a + {})", a, b), std::to_string(a)},
         std::to_string(a),
         fmt::format("a + {}", b)});
}

Page commonTerm(const algebraicfractions1& q)
{
    // With c = 2 and d = 5 the factor is 2c, and 2c(b + 5) over 2c leaves b + 5.
    const int c = q.U2qu12c, d = q.U2qu12d;
    const std::string factor = fmt::format("{}c", c);
    return byCancelling(q.fraction(2),
                        {takingOutAFactor,
                         text("${}$ is a factor of both terms of the numerator, so take it out.", factor),
                         {fmt::format("{}(b + {})", factor, d), factor},
                         factor,
                         fmt::format("b + {}", d)});
}

Page commonSquare(const algebraicfractions1& q)
{
    // The second term equals the factor itself, so a 1 has to stay in the bracket. With e = 2 and
    // f = 3, 2d(3d + 1) over 2d leaves 3d + 1.
    const int e = q.U2qu12e, f = q.U2qu12f;
    const std::string factor = fmt::format("{}d", e);
    return byCancelling(q.fraction(3),
                        {takingOutAFactor,
                         text("${}$ is a factor of both terms of the numerator, so take it out. What is left of the "
                              "second term is ${} ÷ {} = 1$.",
                              factor, factor, factor),
                         {fmt::format("{}({}d + 1)", factor, f), factor},
                         factor,
                         fmt::format("{}d + 1", f)});
}

Page quadratic(const algebraicfractions1& q)
{
    // With g = 2 and h = 5 the two numbers add to 7 and multiply to 10, and (e + 2)(e + 5) over e
    // + 2 leaves e + 5. The bracket with g is the one that cancels, so g belongs in the
    // denominator.
    const int g = q.U2qu12g, h = q.U2qu12h;
    return byCancelling(
        q.fraction(4),
        {factorisingAQuadratic,
         text("Factorise the numerator. Find two numbers that add to {} and multiply to {}: they are {} and {}.", g + h,
              g * h, g, h),
         {fmt::format("(e + {})(e + {})", g, h), fmt::format("e + {}", g)},
         fmt::format("(e + {})", g),
         fmt::format("e + {}", h)});
}

Page quadraticWithCoefficient(const algebraicfractions1& q)
{
    // The square has the coefficient i * k, so the page starts from the denominator as a known
    // bracket and expands as a check. With 2, 3, 4 and 5 the brackets are (2f + 3)(4f + 5), the
    // check gives 8f^2, 10f + 12f = 22f and 3 x 5 = 15, and the answer is 4f + 5.
    const int i = q.U2qu12i, j = q.U2qu12j, k = q.U2qu12k, l = q.U2qu12l;
    const std::string denominator = fmt::format("{}f + {}", i, j);
    return byCancelling(
        q.fraction(5),
        {factorisingAQuadratic,
         text("The denominator should be a factor of the numerator, so factorise the numerator with $({})$ as one of "
              "its brackets.",
              denominator),
         {fmt::format("({})({}f + {})", denominator, k, l), denominator},
         "(" + denominator + ")",
         fmt::format("{}f + {}", k, l),
         text("Check by expanding: ${}f × {}f = {}f^2$, ${}f × {} + {} × {}f = {}f$ and {} x {} = {}.", i, k, i * k, i,
              l, j, k, i * l + j * k, j, l, j * l)});
}

// The question's two fractions with the sign between them, as the page's first two.
Node bothFractions(const algebraicfractions2& q, int part)
{
    // These take the numbers 1 and 2, so a page that calls this numbers its own fractions from 3.
    const auto [first, second] = q.fractions(part);
    return maths("{} {} {}", fraction(1, first), algebraicfractions2::operation(part), fraction(2, second));
}

Page sameDenominator(const algebraicfractions2& q)
{
    // With 2, 3, 4 and 1 the numerator 2a + 3 + 4a + 1 collects to 6a + 4, over the letter c. The
    // uncollected sum is a plain frac without names, so the answer is fraction 3.
    const int a = q.U2qu12a, b = q.U2qu12b, c = q.U2qu12c, d = q.U2qu12d;
    return page("Adding algebraic fractions with the same denominator")
        .step("Start with the sum as it is written.", bothFractions(q, 1))
        .step("The denominators are the same, so add the numerators and keep the denominator $c$.",
              frac(maths("{}a + {} + {}a + {}", a, b, c, d), "c"))
        .step(text("Collect like terms: ${}a + {}a = {}a$ and {} + {} = {}.", a, c, a + c, b, d, b + d))
        .answer(fraction(3, fmt::format("{}a + {}", a + c, b + d), "c"), simplestForm);
}

Page differentDenominators(const algebraicfractions2& q)
{
    // With e = 5 and f = 3 the fractions become 5y over xy and 3x over xy, and the answer is 5y -
    // 3x over xy. The order of the terms must stay, since this is a subtraction.
    const int e = q.U2qu12e, f = q.U2qu12f;
    return page("Subtracting algebraic fractions with different denominators")
        .step("Start with the difference as it is written.", bothFractions(q, 2))
        .step("The common denominator is $xy$. Multiply the top and the bottom of the first fraction by $y$, and of "
              "the second by $x$.",
              maths("{} - {}", fraction(3, fmt::format("{}y", e), "xy"), fraction(4, fmt::format("{}x", f), "xy")))
        .step("The denominators are now the same, so subtract the numerators and keep the denominator $xy$.")
        .answer(fraction(5, fmt::format("{}y - {}x", e, f), "xy"), simplestForm);
}

Page multiplying(const algebraicfractions2& q)
{
    // Only the numbers are multiplied here; the letters fh and gi are fixed. With h = 3 and i = 4
    // the answer is 12fh over gi.
    const int h = q.U2qu12h, i = q.U2qu12i;
    return page("Multiplying algebraic fractions")
        .step("Start with the product as it is written.", bothFractions(q, 3))
        .step(text("Multiply the numerators together and the denominators together: {} x {} = {}.", h, i, h * i))
        .answer(fraction(3, fmt::format("{}fh", h * i), "gi"), simplestForm);
}

Page dividing(const algebraicfractions2& q)
{
    // The second number is k * l, a multiple of k, so k cancels whatever the values. With k = 2
    // and l = 3, 2bc over 6acd loses the factor 2c and leaves b over 3ad.
    const int k = q.U2qu12k, l = q.U2qu12l;
    return page("Dividing algebraic fractions")
        .step("Start with the division as it is written.", bothFractions(q, 4))
        .step("To divide by a fraction, multiply by its reciprocal: turn the second fraction upside down.",
              maths("{} × {}", fraction(3, fmt::format("{}c", k), "a"), fraction(4, "b", fmt::format("{}cd", k * l))))
        .step("Multiply the numerators together and the denominators together.",
              fraction(5, fmt::format("{}bc", k), fmt::format("{}acd", k * l)))
        .step(text("Cancel the common factor ${}c$ from the top and the bottom: ${}c ÷ {}c = {}$.", k, k * l, k, l))
        .answer(fraction(6, "b", fmt::format("{}ad", l)), simplestForm);
}

Page factorisingFirst(const algebraicfractions2& q)
{
    const int m = q.U2qu12m, n = q.U2qu12n, o = q.U2qu12o, p = q.U2qu12p;
    // These carry brackets because they stand side by side in products; a denominator that is a
    // single factor is written without them. With m, n, o, p = 1, 2, 3, 4 the numerators are (x +
    // 1)(x + 2) and (x + 3)(x + 4). The factors with 2, 3 and 4 also stand below, so x + 1
    // remains, named numerator6 with no denominator beside it.
    const std::string xm = fmt::format("(x + {})", m), xn = fmt::format("(x + {})", n);
    const std::string xo = fmt::format("(x + {})", o), xp = fmt::format("(x + {})", p);
    return page("Multiplying algebraic fractions by factorising first")
        .step("Start with the product as it is written.", bothFractions(q, 5))
        .step(text("Factorise each numerator. Two numbers that add to {} and multiply to {} are {} and {}; two that "
                   "add to {} and multiply to {} are {} and {}.",
                   m + n, m * n, m, n, o + p, o * p, o, p),
              maths("{} × {}", fraction(3, xm + xn, fmt::format("x + {}", o)), fraction(4, xo + xp, xn + xp)))
        .step("Multiply the numerators together and the denominators together.",
              fraction(5, xm + xn + xo + xp, xo + xn + xp))
        .step(text("Cancel the common factors ${}$, ${}$ and ${}$, which stand on the top and on the bottom.", xo, xn,
                   xp))
        .answer(algebra(fmt::format("x + {}", m)).named("numerator6"), simplestForm);
}

} // namespace

// The first five pages take algebraicfractions1 and the other five algebraicfractions2, each in
// the order of the question's parts.
REGISTER_PAGE(1, commonNumber);
REGISTER_PAGE(2, commonTerm);
REGISTER_PAGE(3, commonSquare);
REGISTER_PAGE(4, quadratic);
REGISTER_PAGE(5, quadraticWithCoefficient);
REGISTER_PAGE(6, sameDenominator);
REGISTER_PAGE(7, differentDenominators);
REGISTER_PAGE(8, multiplying);
REGISTER_PAGE(9, dividing);
REGISTER_PAGE(10, factorisingFirst);

} // namespace mp
