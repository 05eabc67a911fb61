/*
 * Builds two worked pages that factorise a sum of two terms, one taking out a number and the other
 * a number with a letter. Both split each term into the common factor and what is left, then write
 * the factor once before a bracket.
 */
#include "questions/algebra_a/simplify4.h"
#include "worked/page.h"

namespace mp {
namespace {

Page factorNumber(const simplify4& q)
{
    // The second term is i * j, so i divides both, and nothing larger divides the first. With 3
    // and 4, 3y + 12 becomes 3(y + 4).
    const int i = q.U2fqu5i, j = q.U2fqu5j;
    return page("Taking out a common factor")
        .step("Start with the expression as it is written.", working(2, "{}y + {}", i, i * j))
        .step(text("Find the highest number that divides both terms: {} goes into ${}y$ and into {}.", i, i, i * j),
              column({maths("{}y = {} {}", i, working(3, "{} ×", i), working(4, "y")),
                      maths("{} = {} {}", i * j, working(5, "{} ×", i), working(6, "{}", j))}))
        .step(text("Write {} once, outside a bracket, and what is left of each term inside it.", i))
        .answer(working(7, "{}(y + {})", i, j));
}

Page factorTerm(const simplify4& q)
{
    // With 3 and 5, 3y^2 + 15y splits into 3y × y and 3y × 5, giving 3y(y + 5).
    const int k = q.U2fqu5k, l = q.U2fqu5l;
    return page("Taking out a common factor")
        .step("Start with the expression as it is written.", working(2, "{}y^2 + {}y", k, k * l))
        .step(text("Both terms divide by {} and by $y$, so the highest common factor is ${}y$.", k, k),
              column({maths("{}y^2 = {} {}", k, working(3, "{}y ×", k), working(4, "y")),
                      maths("{}y = {} {}", k * l, working(5, "{}y ×", k), working(6, "{}", l))}))
        .step(text("Write ${}y$ once, outside a bracket, and what is left of each term inside it.", k))
        .answer(working(7, "{}y(y + {})", k, l));
}

} // namespace

REGISTER_PAGE(380, factorNumber);
REGISTER_PAGE(381, factorTerm);

} // namespace mp
