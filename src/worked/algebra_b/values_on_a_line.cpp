#include "maths/terms.h"
#include "questions/algebra_b/straightline2.h"
#include "worked/page.h"

#include <cstdlib>

namespace mp {
namespace {

// A table of values of y = Mx + K: each x times M, then K added.
Page tableOfValues(int m, int k)
{
    std::vector<Node> xs{maths("x")};
    std::vector<Node> products{working(5, "{}x", m)};
    std::vector<Node> added{working(11, k < 0 ? "- {}" : "+ {}", std::abs(k))};
    std::vector<Node> ys{maths("y")};
    for (std::size_t i = 0; i < straightline2::tableX.size(); ++i) {
        const int x = straightline2::tableX[i];
        const int number = static_cast<int>(i) + 1;
        xs.push_back(maths("{}", x));
        products.push_back(working(number, "{}", x * m));
        added.push_back(maths("{}", k));
        ys.push_back(working(number + 6, "{}", x * m + k));
    }
    return page("A table of values of a straight line")
        .step("Start with the equation of the line.", working(12, "y = {}", sumOfTerms({{m, "x"}, {k}})))
        .step(text("For each value of $x$, first multiply $x$ by {}.", m), working(6, "× {}", operand(m)))
        .step(text("Then add {} to each product. The last row is $y$.", k),
              table({xs, products, added, ys}, {.headerColumns = 1, .minColumnWidth = 56}))
        .answer(maths("y = {}, {}, {}, {}", m * -1 + k, k, m + k, 2 * m + k));
}

Page firstTable(const straightline2& q)
{
    return tableOfValues(q.U2qu12a, q.U2qu12ab);
}

Page secondTable(const straightline2& q)
{
    return tableOfValues(q.U2qu12ac, q.U2qu12ad);
}

Page yFromX(const straightline2& q)
{
    const int a = q.U2qu12ae;
    const int b = q.U2qu12af;
    const int x = q.U2qu12ag;
    return page("Substituting into the equation of a line")
        .step(text("The value of $x$ is given, so put it in the place of $x$."),
              working(1, "Substitute x = {} into y = {}x + {}", x, a, b))
        .step(text("{} means {} times $x$.", maths("{}x", a), a), working(2, "y = {}({}) + {}", a, x, b))
        .step("Multiply before you add.", working(3, "y = {} + {}", a * x, b))
        .answer(working(4, "y = {}", a * x + b));
}

Page xFromY(const straightline2& q)
{
    const int a = q.U2qu12ae;
    const int b = q.U2qu12af;
    const int y = a * q.U2qu12ah + b;
    return page("Solving for x on a line")
        .step(text("The value of $y$ is given, so put it in the place of $y$."),
              working(1, "Substitute y = {} into y = {}x + {}", y, a, b))
        .step(text("This leaves an equation in $x$ to solve."), working(2, "{} = {}x + {}", y, a, b))
        .step(text("{}, to leave the $x$ term alone.", text("Subtract {} from both sides", b).named("working5")),
              working(3, "{} = {}x", a * q.U2qu12ah, a))
        .step(text("{}, to find one $x$.", text("Divide both sides by {}", a).named("working6")),
              maths("x = {} ÷ {}", a * q.U2qu12ah, a))
        .answer(working(4, "x = {}", q.U2qu12ah));
}

} // namespace

REGISTER_PAGE(402, firstTable);
REGISTER_PAGE(403, secondTable);
REGISTER_PAGE(404, yFromX);
REGISTER_PAGE(405, xFromY);

} // namespace mp
