#include "maths/terms.h"
#include "questions/algebra_b/quadform1.h"
#include "sheet/calculator_keys.h"
#include "worked/page.h"

#include <cmath>
#include <cstdlib>

namespace mp {
namespace {

Node number(int line, int value)
{
    return working(line, "{}", value);
}

// b as it stands in b^2: in brackets when it is negative, since -9^2 would square only the 9.
Node bracketedB(int line, int b)
{
    return b < 0 ? working(line, "({})", b) : number(line, b);
}

// The formula with the numbers put in, as the first part asks for it.
Node substituted(const quadform1& q, int first)
{
    return quadform1::formulaSquaring(number(first, -q.U2qu10b), bracketedB(first + 1, q.U2qu10b),
                                      number(first + 2, q.U2qu10a), number(first + 3, q.U2qu10c),
                                      number(first + 4, q.U2qu10a));
}

Page& putIn(Page& steps, const quadform1& q)
{
    const int a = q.U2qu10a, b = q.U2qu10b, c = q.U2qu10c;
    return steps
        .step(text("With the quadratic {}, the values of $a$, $b$ and $c$ are:", maths(q.equation())).named("working1"),
              row({working(2, "a = {}", a), working(3, "b = {}", b), working(4, "c = {}", c)}, 24))
        .step(text("Put them into the formula: $-b$ is {}, $b$ with its sign changed.", -b), substituted(q, 5));
}

Page startFormula()
{
    return page("Solving a quadratic with the formula").show(quadform1::inLetters());
}

Page aBAndC(const quadform1& q)
{
    Page steps = startFormula();
    putIn(steps, q);
    return steps.answer(substituted(q, 5));
}

Page& simplify(Page& steps, const quadform1& q)
{
    const int a = q.U2qu10a, b = q.U2qu10b, c = q.U2qu10c;
    return steps
        .step(text("Square $b$: {} x {} = {}.{}", operand(b), operand(b), b * b,
                   b < 0 ? " A negative number squared is positive." : ""),
              quadform1::formula(number(10, -b), number(11, b * b), number(12, a), number(13, c), number(14, a)))
        .step(text("Multiply 4 x {} x {} = {}.", operand(a), operand(c), 4 * a * c),
              quadform1::simplified(number(15, -b), working(16, "{} - {}", b * b, 4 * a * c),
                                    maths("2 x {}", number(17, a))))
        .step(text("Subtract under the root, and multiply 2 x {} = {}.", a, 2 * a),
              quadform1::simplified(number(18, -b), number(19, q.discriminant()), maths("2 x {}", number(20, a))));
}

Page formulaNumbers(const quadform1& q)
{
    Page steps = startFormula();
    putIn(steps, q);
    simplify(steps, q);
    return steps.answer(quadform1::simplified(Node(-q.U2qu10b), Node(q.discriminant()), Node(2 * q.U2qu10a)));
}

// The keys for the solution with + before the root. -b is keyed as the number the top begins with: the negative
// key and b where b is positive, and b's size alone where b is negative, since -(-9) is 9 and no key reads -9.
// The root key opens a bracket of its own, so two close after the root: the root's, then the top's. With one, the
// division would fall inside the top's bracket and divide the root alone.
Node keysForPlus(const quadform1& q)
{
    const int d = q.discriminant(), twiceA = 2 * q.U2qu10a;
    std::vector<Node> keys{"("};
    if (q.U2qu10b > 0) {
        keys.push_back("(−)");
    }
    keys.push_back(number(27, std::abs(q.U2qu10b)));
    keys.insert(keys.end(), {"+", "√", number(28, d / 10), number(29, d % 10), ")", ")", "÷", "(",
                             number(30, twiceA / 10), number(31, twiceA % 10), ")", "="});
    return calculatorKeys(std::move(keys)).named("calcoptions");
}

Page solutions(const quadform1& q)
{
    const int b = q.U2qu10b, d = q.discriminant(), twiceA = 2 * q.U2qu10a;
    const Exact plus = q.solution(1), minus = q.solution(-1);
    return page("Solving a quadratic with the formula")
        .step("The ± gives two solutions: one with + before the root, one with -.",
              column({maths("x = {}", frac(maths("{} + {}", number(21, -b), root(number(22, d))), number(23, twiceA))),
                      maths("x = {}", frac(maths("{} - {}", number(24, -b), root(number(25, d))), number(26, twiceA)))},
                     12))
        .step(text("On a calculator, put the top in brackets, so that all of it is divided by {}. The √ key opens a "
                   "bracket, so the first ) closes the root and the second closes the top.",
                   twiceA),
              keysForPlus(q))
        .step("For the other solution press - in place of + before the root. Where the calculator draws the root's "
              "bar over the number instead, press → to leave the root in place of the first ).")
        .step("The calculator shows each solution in full.",
              // From the root itself, not from its stored approximation, so that an endless value ends in "…".
              column({working(32, "x = {}", (-b + std::sqrt(d)) / twiceA),
                      working(33, "x = {}", (-b - std::sqrt(d)) / twiceA)},
                     8))
        .step("Round each to 2 decimal places: look at the third decimal.",
              column({working(34, "x = {}", plus.fixed(2)), working(35, "x = {}", minus.fixed(2))}, 8))
        .answer(maths("x = {}  or  x = {}", plus.fixed(2), minus.fixed(2)), "Answers, to 2 decimal places");
}

} // namespace

REGISTER_PAGE(279, aBAndC);
REGISTER_PAGE(280, formulaNumbers);
REGISTER_PAGE(281, solutions);

} // namespace mp
