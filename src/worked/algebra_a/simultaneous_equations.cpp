/*
 * Builds the worked solutions for pairs of simultaneous equations, some by elimination and some by
 * substitution. The three elimination pages start from the answer and the coefficients, work out
 * the right-hand sides from them, describe how the y terms are removed, and hand over to
 * solveByElimination for the rest of the page. The substitution pages take their steps from a
 * fixed table and their equations and answers from the question, matched by position. No equation
 * is solved here: the answers are known at the start, and the steps have to lead to them.
 */
#include "maths/terms.h"
#include "questions/algebra_a/simultaneous1.h"
#include "questions/algebra_a/simultaneous2.h"
#include "worked/equation_steps.h"

#include <fmt/format.h>

namespace mp {
namespace {

// One equation ax + by = c of a pair, kept as numbers so that the steps can work with it.
struct Linear {
    // Here x and y are the coefficients of the letters, not their values: 3x + 2y = 12 is held as
    // {3, 2, 12}.
    int x;
    int y;
    int c;
};

// One equation taken from another, side by side, when both have the same y term.
Node takingAway(const Linear& from, const Linear& taken)
{
    // The coefficients of the second equation are negated and written as signed terms, while its
    // right-hand number is passed unchanged, because that minus sign is already in the template.
    // Taking 3x + 2y = 12 from 5x + 2y = 16 gives 5x - 3x + 2y - 2y = 16 - 12.
    return maths("{}{}{}{} = {} - {}", term(from.x, "x"), signedTerm(-taken.x, "x"), signedTerm(from.y, "y"),
                 signedTerm(-taken.y, "y"), from.c, operand(taken.c));
}

// An equation beside its number, so that each step can say which one it uses.
Node numbered(Node equation, int number)
{
    // The minimum width keeps the numbers in line when equations of different lengths are stacked
    // in a column.
    return row({atLeast({220, 0}, std::move(equation)), text("({})", number)});
}

// The elimination: which equation is taken from or added to which, and the line that does it.
struct Eliminating {
    // The callers in this group point this at string literals, so nothing has to own or free it.
    const char* sentence;
    Node line;
    int coefficient; // of x, once the y terms are gone
    int right;       // the number on the right, likewise
};

// Why the x term, with x put in, goes from the left-hand side. Where x is 1 there is nothing to work out: the x term
// is its coefficient.
Piece substituted(int coefficient, int x)
{
    if (x == 1)
        return text(xTermAtOne(coefficient) + " {}, to leave the $y$ term on its own.", removing(coefficient));
    // The product is worked out before it is removed: a coefficient of 3 with x = 4 names 3 × 4
    // first, then removes 12.
    return text("Work out {} × {}. {}, to leave the $y$ term on its own.", coefficient, operand(x),
                removing(coefficient * x));
}

// From the elimination to the answer: x from what is left, then y from putting x back into one equation.
Page solveByElimination(Page worked, const Eliminating& elimination, const Linear& back, int x, int y,
                        const std::string& substituting)
{
    // The callers have used the names working1 and working2 for their two equations, so the shared
    // part carries on from 3. A caller that needs more names has to choose ones outside 3 to 11,
    // as differentCoefficients does with working12 and working13.
    worked.step(text(elimination.sentence).named("working3"), elimination.line.named("working4"));
    if (elimination.coefficient == 1)
        worked.step(text("The $y$ terms cancel, and one $x$ is left. Work out the right-hand side."),
                    working(6, "x = {}", x));
    else
        worked
            .step(text("The $y$ terms cancel. Work out each side."),
                  working(5, "{} = {}", term(elimination.coefficient, "x"), elimination.right))
            .step(text("{}, to find $x$.", dividing(elimination.coefficient)), working(6, "x = {}", x));
    return worked
        .step(text(substituting).named("working7"),
              working(8, "{}{} = {}", termAt(back.x, x), signedTerm(back.y, "y"), back.c))
        .step(substituted(back.x, x), working(9, "{} = {}", term(back.y, "y"), back.c - back.x * x))
        .step(text("{}, to find $y$.", dividing(back.y)), working(10, "y = {}", y))
        .answer(text("Therefore $x$ = {} and $y$ = {}", x, y).named("working11"));
}

// The number in used has to name the equation that the caller also passes to solveByElimination as
// back, since the sentence and the working below it are built separately.
std::string substituteInto(int x, const char* equations, int used)
{
    return fmt::format(
        "Now that we have found $x$, let's find $y$. Substitute $x$ = {} into {} then solve the equation (I "
        "will use {}):",
        x, equations, used);
}

Page sameCoefficient(const simultaneous1& q)
{
    const int a = q.U2qu9a, b = q.U2qu9b, c = q.U2qu9c, d = q.U2qu9d, e = q.U2qu9e;
    // The solution is x = a and y = b, and each right-hand side is worked out from it, so both
    // equations hold whatever the coefficients are. With a = 2, b = 3, c = 3, d = 5 and e = 2 they
    // are 3x + 2y = 12 and 5x + 2y = 16.
    const Linear first{c, e, c * a + e * b}, second{d, e, d * a + e * b};
    // The equation with the larger x coefficient comes first, so that x keeps a positive coefficient.
    const bool firstIsLarger = c > d;
    // Only references are swapped, so first and second keep the numbers 1 and 2 that the page
    // gives them. The values c and d have to differ, because equal ones would leave no x term
    // after the subtraction.
    const Linear& from = firstIsLarger ? first : second;
    const Linear& taken = firstIsLarger ? second : first;
    // The sentence and the line of working must depend on the same test, or the words would name
    // one order and the working show the other. With 3x and 5x the second sentence is used, and 5
    // - 3 = 2 and 16 - 12 = 4 are what is left.
    const Eliminating subtracting{
        firstIsLarger
            ? "To do this, subtract (since the $y$ coefficients are both positive) equation 2 from equation 1 "
              "to leave a positive coefficient of $x$:"
            : "To do this, subtract (since the $y$ coefficients are both positive) equation 1 from equation 2 "
              "to leave a positive coefficient of $x$:",
        takingAway(from, taken), from.x - taken.x, from.c - taken.c};
    Page worked = page("Solving simultaneous equations by elimination");
    worked.step(
        "Number the equations. Both have the same number of $y$'s, so taking one from the other leaves only $x$.",
        column({numbered(simultaneous1::equation(c, e, first.c).named("working1"), 1),
                numbered(simultaneous1::equation(d, e, second.c).named("working2"), 2)}));
    // Equation 1 is used for finding y even when it was the one taken away, because the sentence
    // says that 1 will be used.
    return solveByElimination(worked, subtracting, first, a, b, substituteInto(a, "either equation 1 or 2", 1));
}

Page oppositeCoefficients(const simultaneous1& q)
{
    const int f = q.U2qu9f, g = q.U2qu9g, h = q.U2qu9h, i = q.U2qu9i, j = q.U2qu9j;
    // The solution here is x = h and y = i. With f = 2, g = 3, h = 4, i = 1 and j = 5 the pair is
    // 2x + 5y = 13 and 3x - 5y = 7, and adding them gives 5x = 20.
    const Linear first{f, j, f * h + j * i}, second{g, -j, g * h - j * i};
    // Adding gives the same result in either order, so no larger equation has to be picked. The
    // coefficient f + g is positive, as the sentence says, when f and g are.
    const Eliminating adding{
        "To do this, add ($y$ coefficients are different signs) equation 1 and equation 2 to leave "
        "a positive coefficient of $x$:",
        maths("{}{}{}{} = {}{}", term(f, "x"), signedTerm(g, "x"), signedTerm(j, "y"), signedTerm(-j, "y"), first.c,
              signedTerm(second.c)),
        f + g, first.c + second.c};
    Page worked = page("Solving simultaneous equations by elimination");
    worked.step("Number the equations. Their $y$ terms have opposite signs, so adding the equations leaves only $x$.",
                column({numbered(simultaneous1::equation(f, j, first.c).named("working1"), 1),
                        numbered(simultaneous1::equation(g, -j, second.c).named("working2"), 2)}));
    // Going back to equation 1 keeps the y coefficient at j. Equation 2 would end with a division
    // by -j instead.
    return solveByElimination(worked, adding, first, h, i, substituteInto(h, "either equation 1 or 2", 1));
}

Page differentCoefficients(const simultaneous1& q)
{
    // The solution is x = k and y = l, equation 1 has the coefficients m and n, and equation 2 has
    // o and p. With k = 2, l = 1, m = 3, n = 2, o = 5 and p = 3 they are 3x + 2y = 8 and 5x + 3y =
    // 13, which become 9x + 6y = 24 and 10x + 6y = 26.
    const int k = q.U2qu9k, l = q.U2qu9l, m = q.U2qu9m, n = q.U2qu9n, o = q.U2qu9o, p = q.U2qu9p;
    // Equation 1 times p and equation 2 times n have the same y term, n × p.
    const Linear third{m * p, n * p, (m * k + n * l) * p}, fourth{o * n, n * p, (o * k + p * l) * n};
    // The multiplied coefficients are compared, since m and o alone do not settle the order: 3x +
    // y and 5x + 4y become 12x + 4y and 5x + 4y. The two products must differ, because equal ones
    // would mean that both equations describe the same line.
    const bool thirdIsLarger = third.x > fourth.x;
    const Linear& from = thirdIsLarger ? third : fourth;
    const Linear& taken = thirdIsLarger ? fourth : third;
    const Eliminating subtracting{
        thirdIsLarger
            ? "To do this, subtract ($y$ coefficients signs are the same) equation 4 from equation 3 to leave "
              "a positive coefficient of $x$:"
            : "To do this, subtract ($y$ coefficients signs are the same) equation 3 from equation 4 to leave "
              "a positive coefficient of $x$:",
        takingAway(from, taken), from.x - taken.x, from.c - taken.c};
    Page worked = page("Solving simultaneous equations by elimination");
    worked
        .step("Number the equations.", column({numbered(simultaneous1::equation(m, n, m * k + n * l), 1),
                                               numbered(simultaneous1::equation(o, p, o * k + p * l), 2)}))
        .step(
            text("The $y$ terms differ, so first make them the same: multiply equation 1 by {}, the number of $y$'s in "
                 "equation 2, and equation 2 by {}. Both then have ${}y$.",
                 p, n, n * p),
            column(
                {row({atLeast({140, 0}, text("Equation 1 x {}", p).named("working12")),
                      numbered(working(1, "{} = {}", sumOfTerms({{third.x, "x"}, {third.y, "y"}}), third.c), 3)}),
                 row({atLeast({140, 0}, text("Equation 2 x {}", n).named("working13")),
                      numbered(working(2, "{} = {}", sumOfTerms({{fourth.x, "x"}, {fourth.y, "y"}}), fourth.c), 4)})}));
    // Equation 3 goes back in, to match the sentence, so y is found from the multiplied numbers: 9
    // × 2 + 6y = 24 leaves 6y = 6. This sentence is written out here because substituteInto has no
    // place for a choice of four equations.
    return solveByElimination(
        worked, subtracting, third, k, l,
        fmt::format("Now that we have found $x$, let's find $y$. Substitute $x$ = {} into equation 1, "
                    "2, 3 or 4 and solve the equation (I will use 3):",
                    k));
}

// A step of a fixed solution: why, in text() markup, and the working, in maths() markup.
struct FixedStep {
    // The two strings go through different markup: a formula inside why needs dollar signs around
    // it, while working is a formula as a whole.
    const char* why;
    const char* working;
};

using BySubstitution = std::array<FixedStep, 8>;

// The five systems, each solved by making one letter the subject of the line and putting it into the curve.
const std::array<BySubstitution, 5> substitutions{{
    {{{"Make $y$ the subject of the linear equation: add $y$ to both sides, then take 5 from both.", "y = 2x - 5"},
      {"Put $2x - 5$ in place of $y$ in the first equation.", "x^2 + (2x - 5)^2 = 25"},
      {"Expand the bracket: $(2x - 5)(2x - 5) = 4x^2 - 20x + 25$.", "x^2 + 4x^2 - 20x + 25 = 25"},
      {"Collect the terms, and take 25 from both sides.", "5x^2 - 20x = 0"},
      {"Take out the common factor $5x$.", "5x(x - 4) = 0"},
      {"A product is 0 only when one of its factors is 0.", "x = 0  or  x = 4"},
      {"Put each $x$ into $y = 2x - 5$ to find its $y$.", "y = 2(0) - 5 = -5  and  y = 2(4) - 5 = 3"},
      {"Check in the first equation: $0^2 + (-5)^2 = 25$ and $4^2 + 3^2 = 25$.", ""}}},
    {{{"Make $y$ the subject of the linear equation: add $x$ to both sides.", "y = x + 1"},
      {"Put $x + 1$ in place of $y$ in the first equation.", "x^2 + (x + 1)^2 = 5"},
      {"Expand the bracket: $(x + 1)(x + 1) = x^2 + 2x + 1$.", "x^2 + x^2 + 2x + 1 = 5"},
      {"Collect the terms, and take 5 from both sides. Then divide every term by 2.", "x^2 + x - 2 = 0"},
      {"Factorise: 2 and -1 add to make 1 and multiply to make -2.", "(x + 2)(x - 1) = 0"},
      {"A product is 0 only when one of its factors is 0.", "x = 1  or  x = -2"},
      {"Put each $x$ into $y = x + 1$ to find its $y$.", "y = 1 + 1 = 2  and  y = -2 + 1 = -1"},
      {"Check in the first equation: $1^2 + 2^2 = 5$ and $(-2)^2 + (-1)^2 = 5$.", ""}}},
    {{{"Make $x$ the subject of the linear equation: add $y$ to both sides.", "x = y + 3"},
      {"Put $y + 3$ in place of $x$ in the first equation.", "(y + 3)^2 + 2y^2 = 33"},
      {"Expand the bracket: $(y + 3)(y + 3) = y^2 + 6y + 9$.", "y^2 + 6y + 9 + 2y^2 = 33"},
      {"Collect the terms, and take 33 from both sides. Then divide every term by 3.", "y^2 + 2y - 8 = 0"},
      {"Factorise: 4 and -2 add to make 2 and multiply to make -8.", "(y + 4)(y - 2) = 0"},
      {"A product is 0 only when one of its factors is 0.", "y = 2  or  y = -4"},
      {"Put each $y$ into $x = y + 3$ to find its $x$.", "x = 2 + 3 = 5  and  x = -4 + 3 = -1"},
      {"Check in the first equation: $5^2 + 2 × 2^2 = 33$ and $(-1)^2 + 2 × (-4)^2 = 33$.", ""}}},
    {{{"Make $y$ the subject of the linear equation: add $y$ to both sides, then take 7 from both.", "y = 2x - 7"},
      {"Put $2x - 7$ in place of $y$ on both sides of the first equation, in $xy$ too.",
       "x^2 + (2x - 7)^2 = 13 + x(2x - 7)"},
      {"Expand both brackets.", "x^2 + 4x^2 - 28x + 49 = 13 + 2x^2 - 7x"},
      {"Take $2x^2$ and 13 from both sides, and add $7x$, so that one side is 0. Then divide every term by 3.",
       "x^2 - 7x + 12 = 0"},
      {"Factorise: -3 and -4 add to make -7 and multiply to make 12.", "(x - 3)(x - 4) = 0"},
      {"A product is 0 only when one of its factors is 0.", "x = 3  or  x = 4"},
      {"Put each $x$ into $y = 2x - 7$ to find its $y$.", "y = 2(3) - 7 = -1  and  y = 2(4) - 7 = 1"},
      {"Check in the first equation: $3^2 + (-1)^2 = 10 = 13 + 3 × (-1)$, and $4^2 + 1^2 = 17 = 13 + 4 × 1$.", ""}}},
    {{{"Make $y$ the subject of the linear equation: take $3x$ from both sides.", "y = 5 - 3x"},
      {"Put $5 - 3x$ in place of $y$ in the first equation.", "x^2 + (5 - 3x)^2 = 25"},
      {"Expand the bracket: $(5 - 3x)(5 - 3x) = 25 - 30x + 9x^2$.", "x^2 + 25 - 30x + 9x^2 = 25"},
      {"Collect the terms, and take 25 from both sides.", "10x^2 - 30x = 0"},
      {"Take out the common factor $10x$.", "10x(x - 3) = 0"},
      {"A product is 0 only when one of its factors is 0.", "x = 0  or  x = 3"},
      {"Put each $x$ into $y = 5 - 3x$ to find its $y$.", "y = 5 - 3(0) = 5  and  y = 5 - 3(3) = -4"},
      {"Check in the first equation: $0^2 + 5^2 = 25$ and $3^2 + (-4)^2 = 25$.", ""}}},
}};

Page bySubstitution(int system)
{
    // Systems are counted from 1 and the tables from 0. The steps in substitutions and the entry
    // in simultaneous2::systems are joined by position alone, so a change of order or of numbers
    // in one has to be made in the other.
    const CurveAndLine& equations = simultaneous2::systems.at(system - 1);
    Page worked = page("Solving simultaneous equations by substitution");
    worked.step("Number the equations. The second has no powers, so one of its letters is easy to make the subject.",
                column({numbered(maths(equations.curve), 1), numbered(maths(equations.line), 2)}));
    // The first character of working decides whether a formula is shown, so the pointer must not
    // be null. An empty string gives the step a default Node in place of a formula.
    for (const FixedStep& step : substitutions.at(system - 1))
        worked.step(text(step.why), *step.working ? maths(step.working) : Node());
    // The answer comes from the question's own points, not from the steps, so the values reached
    // in the table have to agree with them.
    const Point first = equations.first, second = equations.second;
    return worked.answer(text("$x$ = {}, $y$ = {}  and  $x$ = {}, $y$ = {}", first.x, first.y, second.x, second.y));
}

// The system number is a template argument, so each system gets a function of its own that takes
// just the question, like the other pages. The question is left unnamed because nothing on the
// page depends on it.
template <int system>
Page fixedSystem(const simultaneous2&)
{
    return bySubstitution(system);
}

} // namespace

// The arguments 1 to 5 cover the five entries of substitutions. A number outside that range would
// still compile, but the at() call on that table would throw when the page is built.
REGISTER_PAGE(392, fixedSystem<1>);
REGISTER_PAGE(393, fixedSystem<2>);
REGISTER_PAGE(394, fixedSystem<3>);
REGISTER_PAGE(395, fixedSystem<4>);
REGISTER_PAGE(396, fixedSystem<5>);
REGISTER_PAGE(389, sameCoefficient);
REGISTER_PAGE(390, oppositeCoefficients);
REGISTER_PAGE(391, differentCoefficients);

} // namespace mp
