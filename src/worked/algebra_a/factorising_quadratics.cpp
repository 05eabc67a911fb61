/*
 * Factorises quadratics for which the question already holds the numbers of the answer: each page
 * multiplies them out to get the expression, then shows how to find them again. The three
 * simplify5 pages share one builder and differ only in the members and signs they pass. For
 * simplify6 there is one page for x^2 - a^2, and one that splits the middle term of a quadratic
 * with a leading coefficient.
 */
#include "maths/terms.h"
#include "questions/algebra_a/simplify5.h"
#include "questions/algebra_a/simplify6.h"
#include "worked/difference_of_squares.h"
#include "worked/page.h"

#include <fmt/format.h>

namespace mp {
namespace {

// A bracket (x + p), written with the sign of p.
std::string bracket(int p)
{
    // A negative p is printed through -p, so bracket(-3) reads (x - 3) and not (x + -3).
    return p < 0 ? fmt::format("(x - {})", -p) : fmt::format("(x + {})", p);
}

// x² + (p + q)x + pq = (x + p)(x + q): the two numbers that add to the x coefficient and multiply to the constant.
Page pairOfNumbers(int p, int q)
{
    // With p = 5 and q = -2 the sum is 3 and the product -10, so the page factorises x^2 + 3x - 10
    // into (x + 5)(x - 2).
    return page("Factorising a quadratic")
        .step("Start with the expression as it is written.", simplify5::quadratic(p, q).named("working1"))
        .step(text("Look for two numbers that add to make {}, the number of $x$'s, and multiply to make {}, the "
                   "number on its own. Each keeps its sign.",
                   p + q, p * q),
              text("Since {} + {} = {} and {} × {} = {}", p, operand(q), p + q, p, operand(q), p * q).named("working2"))
        .step(text("Each number goes into a bracket with $x$. Multiplying the brackets out gives the expression "
                   "back."))
        .answer(working(3, "{}{}", bracket(p), bracket(q)));
}

Page bothPositive(const simplify5& q)
{
    return pairOfNumbers(q.U2fqu5a, q.U2fqu5b);
}

Page negativeConstant(const simplify5& q)
{
    return pairOfNumbers(q.U2fqu5c, -q.U2fqu5d);
}

Page negativeTerm(const simplify5& q)
{
    // Positive members such as 2 and 3 become -2 and -3: their sum -5 is negative, while their
    // product 6 stays positive.
    return pairOfNumbers(-q.U2fqu5e, -q.U2fqu5f);
}

Page differenceOfSquares(const simplify6& q)
{
    const int a = q.U2fqu5a;
    Page steps = page("Factorising the difference of two squares");
    steps.step("Start with the expression as it is written.", working(1, "x^2 - {}", a * a));
    return differenceOfTwoSquares(steps, a, false, false, 3).answer(working(4, "(x + {})(x - {})", a, a));
}

Page splittingTheMiddle(const simplify6& q)
{
    const int b = q.U2fqu5b, c = q.U2fqu5c, d = q.U2fqu5d, e = q.U2fqu5e;
    // (2x + 3)(x + 4) gives first 2, middle 2 × 4 + 3 × 1 = 11 and last 12. The split uses b × e =
    // 8 and c × d = 3; their product 24 equals first × last, since both are b × c × d × e.
    const int first = b * d, middle = b * e + c * d, last = c * e;
    // The split below puts b × e first because bdx^2 + bex leaves this bracket when bx is taken
    // out, and cdx + ce leaves it when c is taken out. The local name hides the function bracket
    // from here on.
    const std::string bracket = fmt::format("({}x + {})", d, e);
    return page("Factorising by splitting the middle term")
        .step(text("Write down $a$, $b$ and $c$ of $ax^2 + bx + c$, and multiply $a$ by $c$."),
              text("${}x^2 + {}x + {}$, here $a$ = {}, $b$ = {} and $c$ = {}. $ac$ = {}", first, middle, last, first,
                   middle, last, first * last)
                  .named("working1"))
        .step(text("We need to find 2 factors of {} that sum to the value of $b$.", first * last).named("working2"),
              text("The 2 factors are: {} and {}", b * e, c * d).named("working3"))
        .step(text("Split the middle term into these two: {}$x$ + {}$x$ is still {}$x$.", b * e, c * d, middle),
              working(4, "{}x^2 + {}x + {}x + {}", first, b * e, c * d, last))
        .step("Take out the common factor of the first two terms, and then of the last two. Both leave the same "
              "bracket.",
              working(5, "{}{}", term(b, "x" + bracket), signedTerm(c, bracket)))
        .step("That bracket is a factor of both terms, so take it out.")
        .answer(working(6, "({}x + {})({}x + {})", b, c, d, e));
}

} // namespace

REGISTER_PAGE(382, bothPositive);
REGISTER_PAGE(383, negativeConstant);
REGISTER_PAGE(384, negativeTerm);
REGISTER_PAGE(385, differenceOfSquares);
REGISTER_PAGE(386, splittingTheMiddle);

} // namespace mp
