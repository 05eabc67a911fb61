/*
 * Works out products of two or three brackets from their coefficients, so no working is stored for
 * single questions. The two-bracket pages share one builder for (px + a)(qx + b): the simplify3
 * pages pass 1 for both x coefficients, while simplify7 passes all four values. The three-bracket
 * page first reduces two brackets to a quadratic and then multiplies that by the last one.
 */
#include "maths/terms.h"
#include "questions/algebra_a/simplify3.h"
#include "questions/algebra_a/simplify7.h"
#include "worked/page.h"

namespace mp {
namespace {

// The steps for (px + a)(qx + b): a grid of the four products, the two rows written out, then the x terms collected.
Page twoBrackets(const std::string& product, int p, int a, int q, int b)
{
    const std::string second = "(" + term(q, "x") + signedTerm(b) + ")";
    // The x coefficient adds the two products that hold a single x. For (2x + 3)(x - 4) the grid
    // has 2x^2, -8x, 3x and -12, and sum is 2 × (-4) + 3 × 1 = -5.
    const int sum = p * b + a * q;
    const Node grid = table({{maths("×"), maths(term(q, "x")), maths("{}", b)},
                             {maths(term(p, "x")), maths(term(p * q, "x^2")), maths(term(p * b, "x"))},
                             {maths("{}", a), maths(term(a * q, "x")), maths("{}", a * b)}},
                            {.headerRows = 1, .headerColumns = 1, .minColumnWidth = 56});
    Page worked = page("Expanding two brackets");
    worked.step("Start with the product as it is written.", working(1, product))
        .step("Multiply each term of the first bracket by each term of the second. A grid keeps the four products "
              "apart, each with its sign.",
              grid)
        .step("The first row: the first term of the first bracket times the second bracket.",
              maths("{} = {}", working(7, "{}{}", term(p, "x"), second),
                    working(4, sumOfTerms({{p * q, "x^2"}, {p * b, "x"}}))));
    // With a = 1 there is no multiplication worth writing, so this case explains it in words and
    // has no working 8. Both cases name their result working 5.
    if (a == 1)
        worked.step("The second row: the number in the first bracket is 1, and 1 times a bracket leaves its terms as "
                    "they are.",
                    working(5, sumOfTerms({{q, "x"}, {b}})));
    else
        worked.step("The second row: the number in the first bracket times the second bracket.",
                    maths("{} = {}", working(8, term(a, second)), working(5, sumOfTerms({{a * q, "x"}, {a * b}}))));
    // Opposite products cancel: (x + 3)(x - 3) gives -3x and 3x, so sum is 0.
    if (sum == 0)
        worked.step(text("Collect the two terms in $x$: ${}$ and ${}$ cancel, so no term in $x$ is left. Where the "
                         "answer has a box for the number in front of $x$, write 0 in it.",
                         term(p * b, "x"), term(a * q, "x")));
    else
        worked.step(text("Collect the two terms in $x$: ${}$ and ${}$ make ${}$.", term(p * b, "x"), term(a * q, "x"),
                         term(sum, "x")));
    // A sum of 0 is passed on too, so the answer agrees with the step above only while sumOfTerms
    // leaves out a zero term.
    return worked.answer(working(6, sumOfTerms({{p * q, "x^2"}, {sum, "x"}, {a * b}})));
}

Page expandFirst(const simplify3& q)
{
    return twoBrackets(simplify3::product(q.U2fqu5a, q.U2fqu5b), 1, q.U2fqu5a, 1, q.U2fqu5b);
}

Page expandSecond(const simplify3& q)
{
    return twoBrackets(simplify3::product(q.U2fqu5c, q.U2fqu5d), 1, q.U2fqu5c, 1, q.U2fqu5d);
}

Page expandWithCoefficients(const simplify7& q)
{
    // The arguments go bracket by bracket, the x coefficient before the number, so the members do
    // not stand in the order of their names.
    return twoBrackets(simplify7::twoBrackets(q.U2fqu5c, q.U2fqu5e, q.U2fqu5d, q.U2fqu5f), q.U2fqu5c, q.U2fqu5e,
                       q.U2fqu5d, q.U2fqu5f);
}

Page expandThree(const simplify7& q)
{
    const int g = q.U2fqu5g, h = q.U2fqu5h, i = q.U2fqu5i, j = q.U2fqu5j, k = q.U2fqu5k, l = q.U2fqu5l;
    // The brackets are (gx + j)(hx + k)(ix + l). For (x + 2)(3x - 1)(2x + 1), middle is 1 × (-1) +
    // 3 × 2 = 5, so the first two make 3x^2 + 5x - 2, and the whole product is 6x^3 + 13x^2 + x -
    // 2.
    const int middle = g * k + h * j;
    const std::string last = "(" + term(i, "x") + signedTerm(l) + ")";
    return page("Expanding three brackets")
        .step("Start with the product as it is written.", working(1, simplify7::threeBrackets(g, j, h, k, i, l)))
        .step("Multiply out the first two brackets: each term of the first times each term of the second.",
              working(2, "({}{}{}{}){}", term(g * h, "x^2"), signedTerm(g * k, "x"), signedTerm(h * j, "x"),
                      signedTerm(j * k), last))
        .step(text("Collect the two terms in $x$ inside the first bracket."),
              working(3, "({}){}", sumOfTerms({{g * h, "x^2"}, {middle, "x"}, {j * k}}), last))
        .step(text("Multiply each of its three terms by each term of the last bracket. $x^2 × x = x^3$."),
              working(4, "{}{}{}{}{}{}", term(g * h * i, "x^3"), signedTerm(g * h * l, "x^2"),
                      signedTerm(i * middle, "x^2"), signedTerm(l * middle, "x"), signedTerm(i * k * j, "x"),
                      signedTerm(j * k * l)))
        .step(text("Collect the like terms: the two terms in $x^2$, and the two in $x$."))
        .answer(working(
            5, sumOfTerms(
                   {{g * h * i, "x^3"}, {g * h * l + i * middle, "x^2"}, {l * middle + i * k * j, "x"}, {j * k * l}})));
}

} // namespace

REGISTER_PAGE(378, expandFirst);
REGISTER_PAGE(379, expandSecond);
REGISTER_PAGE(387, expandWithCoefficients);
REGISTER_PAGE(388, expandThree);

} // namespace mp
