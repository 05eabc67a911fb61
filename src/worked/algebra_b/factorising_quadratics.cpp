/*
 * Builds worked pages that factorise and then solve three kinds of quadratic: one starting with
 * x^2, a difference of two squares, and one with a number in front of x^2. The questions hold the
 * numbers inside the brackets, so each page works out the sums and products from a known answer
 * and no search for factors is needed. Solving pages set each bracket to 0, through
 * bracketsEachZero or linearRoot where the signs can vary. Those helpers add to the caller's page
 * and take the working numbers to use, which must not overlap the caller's own.
 */
#include "maths/terms.h"
#include "questions/algebra_b/factorisation1.h"
#include "worked/difference_of_squares.h"
#include "worked/equation_steps.h"
#include "worked/page.h"

#include <cstdlib>
#include <numeric>

namespace mp {
namespace {

// "x + 3" or "x - 5", a bracket's inside.
std::string plusNumber(int number, std::string_view before = "x")
{
    return std::string(before) + signedTerm(number);
}

Page monicFactorised(const factorisation1& q)
{
    // The brackets are (x + a)(x + b), so a + b is the number in front of x and a * b the number
    // on its own. For a = 3 and b = -5 these are -2 and -15, and the answer is (x + 3)(x - 5) = 0.
    const int a = q.U2qu10a, b = q.U2qu10b;
    return page("Factorising a quadratic")
        .step("Start with the equation as it is written.", working(1, q.monic()))
        .step(text("Look for two numbers that add to give the number in front of $x$, {}, and multiply to give the "
                   "number on its own, {}.",
                   a + b, a * b),
              working(2, "Since {} + {} = {} and {} x {} = {}", a, operand(b), a + b, a, operand(b), a * b))
        .step(text("Each number goes into a bracket with $x$."))
        .answer(working(3, "({})({}) = 0", plusNumber(a), plusNumber(b)));
}

// Where both brackets are the same, the second gives the first one's solution, with nothing more to work out.
constexpr const char* sameBracket = "The second bracket is the same as the first, so it gives the same solution.";

// Sets each bracket to 0 and solves it: a product is 0 only when one of its factors is.
Page& bracketsEachZero(Page& steps, int first, int second, int line)
{
    // Takes the six numbers from line on, in pairs: two equations, two removals, two solutions.
    // From 3, the first bracket has 3, 5 and 7, and the second 4, 6 and 8. A bracket x + 3 gives
    // -3 and x - 5 gives 5, hence the changed sign.
    steps
        .step("Two things multiply to make 0 only when one of them is 0, so set each bracket equal to 0.",
              column({working(line, "{} = 0", plusNumber(first)), working(line + 1, "{} = 0", plusNumber(second))}, 8))
        .step(text("{}, to get $x$ alone.", text(removing(first)).named("working" + std::to_string(line + 2))),
              working(line + 4, "x = {}", -first));
    // The repeated bracket skips its removal step, number line + 3, but still fills line + 5, so
    // the second solution has the same number either way.
    if (first == second)
        return steps.step(sameBracket, working(line + 5, "x = {}", -second));
    return steps.step(text("{}, to get $x$ alone.", text(removing(second)).named("working" + std::to_string(line + 3))),
                      working(line + 5, "x = {}", -second));
}

Page monicSolved(const factorisation1& q)
{
    const int a = q.U2qu10a, b = q.U2qu10b;
    Page steps = page("Solving a quadratic by factorising");
    steps.step("Start with the equation as it is written.", working(1, q.monic()))
        .step("Factorise it into two brackets.", working(2, "({})({}) = 0", plusNumber(a), plusNumber(b)));
    bracketsEachZero(steps, a, b, 3);
    return steps.answer(maths("x = {}  or  x = {}", -a, -b), "Answers");
}

Page squaresFactorised(const factorisation1& q)
{
    // c is the root, not the square, so it goes straight into the brackets: 7 stands for x^2 - 49
    // and gives (x - 7)(x + 7) = 0.
    const int c = q.U2qu10c;
    Page steps = page("Factorising the difference of two squares");
    steps.step("Start with the equation as it is written.", working(1, q.differenceOfSquares()));
    return differenceOfTwoSquares(steps, c, true, true, 4).answer(working(5, "(x - {})(x + {}) = 0", c, c));
}

Page squaresSolved(const factorisation1& q)
{
    const int c = q.U2qu10c;
    Page steps = page("Solving the difference of two squares");
    // Numbers 3 to 8 follow the pattern of bracketsEachZero, written out because one bracket
    // always has a minus and the other a plus.
    steps.step("Start with the equation as it is written.", working(1, q.differenceOfSquares()))
        .step("Factorise it into two brackets.", working(2, "(x - {})(x + {}) = 0", c, c))
        .step("Two things multiply to make 0 only when one of them is 0, so set each bracket equal to 0.",
              column({working(3, "x - {} = 0", c), working(4, "x + {} = 0", c)}, 8))
        .step(text("{}, to get $x$ alone.", text("Add {} to both sides", c).named("working5")), working(7, "x = {}", c))
        .step(text("{}, to get $x$ alone.", text("Subtract {} from both sides", c).named("working6")),
              working(8, "x = {}", -c));
    return steps.answer(maths("x = {}  or  x = {}", c, -c), "Answers");
}

// The sign that joins a number to the term before it; its size follows.
std::string sign(int number)
{
    // Zero counts as "+". Callers print the absolute value after it, so -5 becomes "- 5".
    return number < 0 ? "-" : "+";
}

// "(2x + 2)": a bracket px + q.
std::string bracket(int p, int q)
{
    return "(" + term(p, "x") + signedTerm(q) + ")";
}

Page nonMonicFactorised(const factorisation1& q)
{
    const int d = q.U2qu10d, e = q.U2qu10e, f = q.U2qu10f, g = q.U2qu10g;
    // The answer is (fx + g)(dx + e). Multiplied out, it gives these coefficients, and first and
    // second add to middle and multiply to product. With d = 2, e = 3, f = 2 and g = 2 the
    // equation is 4x^2 + 10x + 6 = 0, product is 24, and the split is 4 and 6.
    const int lead = d * f, middle = d * g + e * f, last = e * g, product = lead * last;
    const int first = d * g, second = e * f; // the middle term split in two
    const auto signedNumber = [](int line, int number, const std::string& letter = {}) {
        return working(line, "{} {}", sign(number), term(std::abs(number), letter));
    };
    // Despite the variable's name, these brackets give lead times the equation: (4x + 4)(4x + 6)
    // is 4 times 4x^2 + 10x + 6.
    const Node doubled =
        maths("({}x {} {})({}x {} {}) = 0", working(11, "{}", lead), sign(first), working(12, "{}", std::abs(first)),
              working(13, "{}", lead), sign(second), working(14, "{}", std::abs(second)))
            .named("working10");
    // (lead x + d g) is d(f x + g), and (lead x + e f) is f(d x + e): each bracket's common factor holds one of d and
    // f, and whatever f and g, or d and e, still share.
    const int firstFactor = std::gcd(lead, first), secondFactor = std::gcd(lead, second);
    // d and f have to be positive: they divide here, and std::gcd never returns a negative. What
    // is kept is the common factor of f and g, and of d and e. In the example the factors 4 and 2
    // leave 2 and 1, so left is 2 and the brackets shrink to (x + 1) and (2x + 3).
    const int keptFirst = firstFactor / d, keptSecond = secondFactor / f; // left over once lead is divided out
    const int left = keptFirst * keptSecond;
    const std::string firstLeft = bracket(f / keptFirst, g / keptFirst);
    const std::string secondLeft = bracket(d / keptSecond, e / keptSecond);

    Page steps = page("Factorising a quadratic with a number in front of x²");
    steps
        .step("Start with the equation as it is written.",
              maths("{}x^2 {} {} = 0", working(1, "{}", lead), signedNumber(2, middle, "x"), signedNumber(3, last)))
        .step(text("Multiply the number in front of $x^2$ by the number on its own."),
              maths("{} x {} = {}", working(4, "{}", lead),
                    last < 0 ? maths("({})", working(5, "{}", last)) : working(5, "{}", last),
                    working(6, "{}", product)))
        .step(text("Think of two numbers that multiply together to give {} but add together to give {}, the number "
                   "in front of $x$.",
                   product, middle)
                  .named("working7"),
              working(8, "{} x {} = {} and {} + {} = {}", first, operand(second), product, first, operand(second),
                      middle))
        .step(text("Write two brackets that each begin with {}, since {} is the number in front of $x^2$, and put "
                   "one of the two numbers in each. Multiplied out, they give {} times the equation.",
                   maths("{}x", working(9, "{}", lead)), lead, lead),
              doubled)
        .step(text("So that the {} can be divided out, take out the highest common factor of each bracket: {} "
                   "from {}, and {} from {}.",
                   lead, firstFactor, maths("{}x{}", lead, signedTerm(first)), secondFactor,
                   maths("{}x{}", lead, signedTerm(second))),
              maths("{}{} x {}{} = 0", firstFactor, firstLeft, secondFactor, secondLeft))
        .step(text("The brackets gave {} times the equation, so divide both sides by {}: {} x {} ÷ {} = {}.", lead,
                   lead, firstFactor, secondFactor, lead, left),
              maths(left == 1 ? "{}{}{} = 0" : "{}{}{} = 0", left == 1 ? std::string() : std::to_string(left),
                    firstLeft, secondLeft));
    if (left > 1) {
        // The question's boxes hold two brackets and nothing in front of them, so what is left goes back inside.
        const auto multipliedIn = [](int factor, const std::string& inside, int p, int q) {
            // inside already has its brackets, and p and q are the full numbers, so the example
            // reads 2(x + 1) = 2x + 2.
            return maths("{}{} = {}{}", factor, inside, term(p, "x"), signedTerm(q));
        };
        // left is above 1 here, so at least one of the two factors is, and the last branch can
        // take it to be the second. Where just one is above 1 it equals left, so left can be
        // printed for it.
        if (keptFirst > 1 && keptSecond > 1)
            steps.step(text("The answer is two brackets with no number in front, so write the {} as {}, and "
                            "multiply {} into the first bracket and {} into the second.",
                            left, maths("{} x {}", keptFirst, keptSecond), keptFirst, keptSecond),
                       column({multipliedIn(keptFirst, firstLeft, f, g), multipliedIn(keptSecond, secondLeft, d, e)}));
        else if (keptFirst > 1)
            steps.step(text("The answer is two brackets with no number in front, so multiply the {} into the first "
                            "bracket.",
                            left),
                       multipliedIn(left, firstLeft, f, g));
        else
            steps.step(text("The answer is two brackets with no number in front, so multiply the {} into the second "
                            "bracket.",
                            left),
                       multipliedIn(left, secondLeft, d, e));
    }
    // The answer is set from the question's own numbers, which is what the shrunken brackets
    // become once left is multiplied back in.
    return steps.answer(maths("{}{}", working(15, "({}x {} {})", f, sign(g), std::abs(g)),
                              working(16, "({}x {} {}) = 0", d, sign(e), std::abs(e))));
}

// Solves px + q = 0 under the working lines given, to 2 decimal places: "≈" where that rounds, as for 2/3.
Page& linearRoot(Page& steps, int p, int q, int equation, int move, int divided, int divide, int root)
{
    // p must not be 0. For 3x - 2 = 0 the steps are 3x = 2 and then x ≈ 0.67.
    const Exact x(-q, p);
    return steps.step("Set it equal to 0.", working(equation, "{}x {} {} = 0", p, sign(q), std::abs(q)))
        .step(text("{}, to leave the $x$ term alone.", text(removing(q)).named("working" + std::to_string(move))),
              working(divided, "{}x = {}", p, -q))
        .step(text("{}, to find $x$, and round to 2 decimal places.",
                   text("Divide both sides by {}", p).named("working" + std::to_string(divide))),
              working(root, "x {} {}", x.signBeforeFixed(2), x.fixed(2)));
}

Page nonMonicSolved(const factorisation1& q)
{
    const int d = q.U2qu10d, e = q.U2qu10e, f = q.U2qu10f, g = q.U2qu10g;
    Page steps = page("Solving a quadratic by factorising");
    steps.step("Start with the equation as it is written.", working(1, q.nonMonic()))
        .step("Factorise it. Two things multiply to make 0 only when one of them is 0, so each bracket in turn "
              "can be 0.",
              maths("{}{} = 0", working(2, "({}x {} {})", f, sign(g), std::abs(g)),
                    working(3, "({}x {} {})", d, sign(e), std::abs(e))))
        .step(text("The first bracket."));
    // The brackets take alternate numbers, even here and odd for the second, which is why
    // linearRoot is given each number by itself.
    linearRoot(steps, f, g, 4, 6, 8, 10, 12);
    // This matches only identical brackets. A pair such as 2x + 2 and x + 1 has the same solution
    // but is still worked through twice. Both branches put the second solution under 13.
    if (d == f && e == g) {
        const Exact x(-e, d);
        steps.step(sameBracket, working(13, "x {} {}", x.signBeforeFixed(2), x.fixed(2)));
    } else {
        steps.step(text("The second bracket."));
        linearRoot(steps, d, e, 5, 7, 9, 11, 13);
    }
    return steps.answer(maths("x = {}  or  x = {}", Exact(-g, f).fixed(2), Exact(-e, d).fixed(2)),
                        "Answers, to 2 decimal places");
}

} // namespace

REGISTER_PAGE(109, monicFactorised);
REGISTER_PAGE(110, monicSolved);
REGISTER_PAGE(111, squaresFactorised);
REGISTER_PAGE(112, squaresSolved);
REGISTER_PAGE(113, nonMonicFactorised);
REGISTER_PAGE(114, nonMonicSolved);

} // namespace mp
