/*
 * Builds worked pages that complete the square for two quadratics, round their solutions, and find
 * the minimum points of two curves. A Completed value carries p and q from the question into
 * completing, solving or minimumPoint. The first and last of these share complete for the algebra,
 * while solving starts from the finished form. Helpers that take a Page& add steps to it in place,
 * so they must be called in the order the argument is to be read.
 */
#include "questions/algebra_b/completingthesquare1.h"
#include "questions/algebra_b/completingthesquare2.h"
#include "sheet/calculator_keys.h"
#include "worked/page.h"

#include <cmath>

namespace mp {
namespace {

// x^2 + 2px - 2q, with the number left over once its square is completed.
struct Completed {
    // Printing 2p and 2q keeps half of the x term whole. The square (x + p)^2 brings in an extra
    // p^2, which is taken away again: for p = 3 and q = 4, x^2 + 6x - 8 is (x + 3)^2 - 17, and
    // left() is 8 + 9 = 17. The pages type the signs themselves, so p and q have to be positive.
    int p;
    int q;
    int left() const { return 2 * q + p * p; }
};

Completed first(const CompletingTheSquare& q)
{
    return {q.U3qu13c, q.U3qu13d};
}

Completed second(const CompletingTheSquare& q)
{
    return {q.U3qu13e, q.U3qu13f};
}

// The steps from x^2 + 2px - 2q to (x + p)^2 - N, each line after what it begins with: "" for an equation, "y = "
// for a curve.
Page& complete(Page& steps, Completed c, const char* lhs, const char* rhs, int halfLine, int collectedLine)
{
    // The middle line is fixed at number 2, while callers fit the other two into their own
    // sequence. lhs becomes a std::string first, since + cannot join two character pointers.
    return steps
        .step(text("Half of {}, the number in front of $x$, is {}. Since $(x + {})^2 = x^2 + {}x + {}$, write "
                   "$x^2 + {}x$ as $(x + {})^2 - {}$.",
                   2 * c.p, working(halfLine, "{}", c.p), c.p, 2 * c.p, c.p * c.p, 2 * c.p, c.p, c.p * c.p),
              working(2, std::string(lhs) + "(x + {})^2 - {} - {}" + rhs, c.p, 2 * c.q, c.p * c.p))
        .step(text("Collect the numbers, keeping their signs: -{} - {} = -{}.", 2 * c.q, c.p * c.p, c.left()),
              working(collectedLine, std::string(lhs) + "(x + {})^2 - {}" + rhs, c.p, c.left()));
}

// The equation as the question gives it, halved first when its x^2 term is 2x^2.
Page& startEquation(Page& steps, Completed c, bool doubled)
{
    // Both branches end on a line numbered 1 that starts with a plain x^2, which complete carries
    // on from. For p = 2 and q = 3, 2x^2 + 8x - 12 = 0 becomes x^2 + 4x - 6 = 0.
    if (doubled)
        steps.step("Start with the equation as it is written.", working(11, "2x^2 + {}x - {} = 0", 4 * c.p, 4 * c.q))
            .step(text("Divide every term by 2, so that $x^2$ stands alone."),
                  working(1, "x^2 + {}x - {} = 0", 2 * c.p, 2 * c.q));
    else
        steps.step("Start with the equation as it is written.", working(1, "x^2 + {}x - {} = 0", 2 * c.p, 2 * c.q));
    return steps;
}

Page completing(Completed c, bool doubled)
{
    Page steps = page("Solving a quadratic by completing the square");
    startEquation(steps, c, doubled);
    complete(steps, c, "", " = 0", 10, 3);
    return steps
        .step(text("{}, to get the square alone.", text("Add {} to both sides", c.left()).named("working4")),
              working(5, "(x + {})^2 = {}", c.p, c.left()))
        .step("Square root both sides. A square root can be positive or negative, so write ±.",
              working(7, "x + {} = ±{}", c.p, root(Node(c.left()))))
        .step(text("{}, to find $x$.", text("Subtract {} from both sides", c.p).named("working8")))
        .answer(working(9, "x = -{} ± {}", c.p, root(Node(c.left()))));
}

// One solution, with the keys that work it out and its rounding.
Page& solution(Page& steps, Completed c, int sign, int first)
{
    // n is typed as two keys, 17 as 1 and 7, so it has to lie from 10 to 99.
    const int n = c.left();
    // sign has to be 1 or -1. The rounded line comes from surd, as the final answer in solving
    // does, so the two agree: p = 3 and n = 17 give 1.12 and -7.12.
    const Exact exact = surd(-c.p, sign, n);
    const char* joined = sign > 0 ? "+" : "-";
    return steps
        .step(text("The solution with {}.", joined), working(first, "x = -{} {} {}", c.p, joined, root(Node(n))))
        .step("Work it out on a calculator.",
              calculatorKeys({"(−)", working(first + 1, "{}", c.p), joined, "√", working(first + 2, "{}", n / 10),
                              working(first + 3, "{}", n % 10), "="}))
        .step("The calculator shows it in full; round it to 2 decimal places.",
              column({working(first + 4, "x = {}", -c.p + sign * std::sqrt(n)),
                      working(first + 5, "x = {}", exact.fixed(2))},
                     8));
}

Page solving(Completed c)
{
    Page steps = page("Solving a quadratic by completing the square");
    steps.step("Completing the square gave the two solutions at once.",
               working(1, "x = -{} ± {}", c.p, root(Node(c.left()))));
    // Each call takes six working numbers from its last argument on, here 2 to 7 and then 8 to 13,
    // after the 1 used above.
    solution(steps, c, 1, 2);
    solution(steps, c, -1, 8);
    return steps.answer(
        maths("x = {}  or  x = {}", surd(-c.p, 1, c.left()).fixed(2), surd(-c.p, -1, c.left()).fixed(2)),
        "Answers, to 2 decimal places");
}

Page minimumPoint(Completed c, bool doubled)
{
    Page steps = page("The minimum point of a quadratic curve");
    if (doubled)
        steps.step("Start with the curve as it is written.", working(11, "2y = 2x^2 + {}x - {}", 4 * c.p, 4 * c.q))
            .step(text("Divide both sides by 2, to find $y$."), working(1, "y = x^2 + {}x - {}", 2 * c.p, 2 * c.q));
    else
        steps.step("Start with the curve as it is written.", working(1, "y = x^2 + {}x - {}", 2 * c.p, 2 * c.q));
    complete(steps, c, "y = ", "", doubled ? 10 : 3, doubled ? 3 : 4);
    return steps
        .step(text("A square is never below 0, and $(x + {})^2$ is 0 when $x = -{}$. So $y$ is least there, at -{}.",
                   c.p, c.p, c.left()))
        .answer(working(5, "(-{}, -{})", c.p, c.left()), "Minimum point");
}

Page completeFirst(const completingthesquare1& q)
{
    return completing(first(q), false);
}

Page solveFirst(const completingthesquare1& q)
{
    return solving(first(q));
}

Page completeSecond(const completingthesquare1& q)
{
    return completing(second(q), true);
}

Page solveSecond(const completingthesquare1& q)
{
    // No flag is passed, because halving the equation leaves its solutions as they were.
    return solving(second(q));
}

Page firstMinimum(const completingthesquare2& q)
{
    return minimumPoint(first(q), false);
}

Page secondMinimum(const completingthesquare2& q)
{
    return minimumPoint(second(q), true);
}

} // namespace

REGISTER_PAGE(74, completeFirst);
REGISTER_PAGE(75, solveFirst);
REGISTER_PAGE(76, completeSecond);
REGISTER_PAGE(77, solveSecond);
REGISTER_PAGE(78, firstMinimum);
REGISTER_PAGE(79, secondMinimum);

} // namespace mp
