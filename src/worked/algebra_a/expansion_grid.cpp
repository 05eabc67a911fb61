#include "questions/algebra_a/signed_terms.h"
#include "questions/algebra_a/simplify3.h"
#include "questions/algebra_a/simplify7.h"
#include "worked/page.h"

#include <fmt/format.h>

namespace mp {
namespace {

// A term in x with its coefficient; a coefficient of 1 is left out only before x², as a textbook writes it.
std::string squareTerm(int coefficient)
{
    return coefficient == 1 ? "x^2" : fmt::format("{}x^2", coefficient);
}

std::string xTerm(int coefficient)
{
    return coefficient == 1 ? "x" : fmt::format("{}x", coefficient);
}

// The steps for (px + a)(qx + b): a grid of the four products, the two rows written out, then the x terms collected.
Page twoBrackets(const std::string& product, int p, int a, int q, int b)
{
    const std::string second = fmt::format("({}{})", xTerm(q), plusOrMinus(b));
    const int sum = p * b + a * q;
    const Node grid = table({{maths("×"), maths(xTerm(q)), maths("{}", b)},
                             {maths(xTerm(p)), maths(squareTerm(p * q)), maths("{}x", p * b)},
                             {maths("{}", a), maths("{}x", a * q), maths("{}", a * b)}},
                            {.headerRows = 1, .headerColumns = 1, .minColumnWidth = 56});
    Page worked = page("Expanding two brackets");
    worked.step("Start with the product as it is written.", working(1, product))
        .step("Multiply each term of the first bracket by each term of the second. A grid keeps the four products "
              "apart, each with its sign.",
              grid)
        .step("The first row: the first term of the first bracket times the second bracket.",
              maths("{} = {}", working(7, "{}{}", xTerm(p), second),
                    working(4, "{}{}", squareTerm(p * q), plusOrMinus(p * b, "x"))))
        .step("The second row: the number in the first bracket times the second bracket.",
              maths("{} = {}", working(8, "{}{}", a, second), working(5, "{}x{}", a * q, plusOrMinus(a * b))));
    if (sum == 0)
        worked.step(text("Collect the two terms in $x$: ${}x$ and ${}x$ cancel, which leaves $0x$.", p * b, a * q));
    else
        worked.step(text("Collect the two terms in $x$: ${}x$ and ${}x$ make ${}x$.", p * b, a * q, sum));
    return worked.answer(working(6, "{}{}{}", squareTerm(p * q), plusOrMinus(sum, "x"), plusOrMinus(a * b)));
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
    return twoBrackets(simplify7::twoBrackets(q.U2fqu5c, q.U2fqu5e, q.U2fqu5d, q.U2fqu5f), q.U2fqu5c, q.U2fqu5e,
                       q.U2fqu5d, q.U2fqu5f);
}

Page expandThree(const simplify7& q)
{
    const int g = q.U2fqu5g, h = q.U2fqu5h, i = q.U2fqu5i, j = q.U2fqu5j, k = q.U2fqu5k, l = q.U2fqu5l;
    const int middle = g * k + h * j;
    return page("Expanding three brackets")
        .step("Start with the product as it is written.", working(1, simplify7::threeBrackets(g, j, h, k, i, l)))
        .step("Multiply out the first two brackets: each term of the first times each term of the second.",
              working(2, "({}x^2 + {}x + {}x + {})({}x + {})", g * h, g * k, h * j, j * k, i, l))
        .step(text("Collect the two terms in $x$ inside the first bracket."),
              working(3, "({}x^2 + {}x + {})({}x + {})", g * h, middle, j * k, i, l))
        .step(text("Multiply each of its three terms by each term of the last bracket. $x^2 × x = x^3$."),
              working(4, "{}x^3 + {}x^2 + {}x^2 + {}x + {}x + {}", g * h * i, g * h * l, i * middle, l * middle,
                      i * k * j, j * k * l))
        .step(text("Collect the like terms: the two terms in $x^2$, and the two in $x$."))
        .answer(working(5, "{}x^3 + {}x^2 + {}x + {}", g * h * i, g * h * l + i * middle, l * middle + i * k * j,
                        j * k * l));
}

} // namespace

REGISTER_PAGE(378, expandFirst);
REGISTER_PAGE(379, expandSecond);
REGISTER_PAGE(387, expandWithCoefficients);
REGISTER_PAGE(388, expandThree);

} // namespace mp
