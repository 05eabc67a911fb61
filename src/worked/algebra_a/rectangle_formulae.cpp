/*
 * Builds four worked solutions about a rectangle with sides ax + b and cx + d: its area and its
 * perimeter as formulae in x, then each formula with 2 put in for x. The pages share no state.
 * Each reads the same four numbers from the question and works out its own coefficients, so a
 * substitution page agrees with its formula page only while both use the same products and sums.
 */
#include "questions/algebra_a/formulae.h"
#include "worked/page.h"

namespace mp {
namespace {

Page areaExpression(const formulae& q)
{
    // The plus signs are written into the templates, so these lines read properly only for
    // positive numbers.
    const int a = q.U3qu13a, b = q.U3qu13b, c = q.U3qu13c, d = q.U3qu13d;
    return page("Writing a formula for the area")
        .show(formulae::rectangle(a, b, c, d))
        .step("The area of a rectangle is one side times the other.",
              maths("Area = {}", working(1, "({}x + {})({}x + {})", a, b, c, d)))
        .step("Multiply each term of the first bracket by each term of the second.",
              maths("{} = {}", working(2, "({}x + {})({}x + {})", a, b, c, d),
                    working(3, "{}x^2 + {}x + {}x + {}", a * c, a * d, b * c, b * d)))
        .step(text("Collect the two terms in $x$: ${}x + {}x = {}x$.", a * d, b * c, a * d + b * c))
        .answer(working(4, "Area = {}x^2 + {}x + {}", a * c, a * d + b * c, b * d));
}

Page areaAtTwo(const formulae& q)
{
    const int a = q.U3qu13a, b = q.U3qu13b, c = q.U3qu13c, d = q.U3qu13d;
    // These are the collected coefficients that areaExpression ends with. Sides 2x + 3 and 4x + 5
    // give 8, 10 + 12 = 22 and 15, so at x = 2 the area is 32 + 44 + 15 = 91, which is 7 × 13.
    const int squared = a * c, linear = a * d + b * c, number = b * d;
    return page("Substituting into a formula")
        .step("Start with the formula for the area.", working(1, "Area = {}x^2 + {}x + {}", squared, linear, number))
        .step(text("Put 2 in place of each $x$."), working(2, "Area = {}(2)^2 + {}(2) + {}", squared, linear, number))
        .step(text("Square first: $2^2$ = 4."), working(3, "Area = {}(4) + {}(2) + {}", squared, linear, number))
        .step("Then multiply.", working(4, "Area = {} + {} + {}", squared * 4, linear * 2, number))
        .step("Add the three terms.")
        .answer(working(5, "Area = {}", squared * 4 + linear * 2 + number));
}

Page perimeterExpression(const formulae& q)
{
    const int a = q.U3qu13a, b = q.U3qu13b, c = q.U3qu13c, d = q.U3qu13d;
    return page("Writing a formula for the perimeter")
        .show(formulae::rectangle(a, b, c, d))
        .step("Going half way round the rectangle takes one side of each length.",
              working(1, "({}x + {}) + ({}x + {})", a, b, c, d))
        .step(text("Collect the terms in $x$, then the numbers."), working(2, "{}x + {}", a + c, b + d))
        .step("The whole way round is twice as far, so double both terms.")
        .answer(working(3, "Perimeter = {}x + {}", 2 * (a + c), 2 * (b + d)));
}

Page perimeterAtTwo(const formulae& q)
{
    const int a = q.U3qu13a, b = q.U3qu13b, c = q.U3qu13c, d = q.U3qu13d;
    // Both terms are doubled here, before 2 is put in. Sides 2x + 3 and 4x + 5 give 12x + 16, and
    // 24 + 16 = 40 at x = 2.
    const int linear = 2 * (a + c), number = 2 * (b + d);
    return page("Substituting into a formula")
        .step("Start with the formula for the perimeter.", working(1, "Perimeter = {}x + {}", linear, number))
        .step(text("Put 2 in place of $x$."), working(2, "Perimeter = {}(2) + {}", linear, number))
        .step("Multiply.", working(3, "Perimeter = {} + {}", linear * 2, number))
        .step("Add the two terms.")
        .answer(working(4, "Perimeter = {}", linear * 2 + number));
}

} // namespace

REGISTER_PAGE(158, areaExpression);
REGISTER_PAGE(159, areaAtTwo);
REGISTER_PAGE(160, perimeterExpression);
REGISTER_PAGE(161, perimeterAtTwo);

} // namespace mp
