/*
 * Builds the worked solutions for linear and quadratic inequalities. The linear pages undo one
 * operation at a time and finish with the solution on a number line. The quadratic pages bring the
 * inequality to a factorised form that is at most 0, then pass the two roots to readOffSketch,
 * which adds the sketch and the answer. Line numbers run on across that call, so each page has to
 * say where the shared part starts.
 */
#include "maths/terms.h"
#include "questions/algebra_a/inequality2.h"
#include "questions/algebra_a/inequality5.h"
#include "sheet/number_line.h"
#include "sheet/parabola_sketch.h"
#include "worked/equation_steps.h"

namespace mp {
namespace {

// The solution on a number line, from -7 to 7, which holds every bound that these inequalities have.
Node solutionLine(Bound bound, bool rightwards)
{
    // The flag inside the bound says whether the end itself belongs to the solution: true goes
    // with the full dot that the steps describe, and false with the hollow one.
    return NumberLine(-7, 7, 26).ray(bound, rightwards);
}

Page byDividing(const inequality2& q)
{
    // The divisor b has to be positive, because the step states this as the reason for keeping the
    // sign.
    const int b = q.U2qu14b, c = q.U2qu14c;
    return page("Solving an inequality")
        .step("Start with the inequality as it is written.", inequality2::dividing(b, c).named("working1"))
        .step(instruction(2, dividing(b), ", to leave $x$ on its own. {} is positive, so the sign stays the same.", b))
        .step(text("On a number line: a hollow dot, since {} itself is not included, and an arrow to the left.", c),
              solutionLine({1.0 * c, false}, false))
        .answer(working(3, "x < {}", c));
}

Page bySubtracting(const inequality2& q)
{
    // The right-hand side is d × e once f has gone, so the division comes out whole: d = 3 and e =
    // 4 give 3x ≤ 12 and then x ≤ 4.
    const int d = q.U2qu14d, e = q.U2qu14e, f = q.U2qu14f;
    return page("Solving an inequality")
        .step("Start with the inequality as it is written.", inequality2::subtracting(d, e, f).named("working1"))
        .step(instruction(2, removing(f), ", to leave the $x$ term on its own."), working(3, "{}x ≤ {}", d, d * e))
        .step(instruction(4, dividing(d), ". {} is positive, so the sign stays the same.", d))
        .step(text("On a number line: a full dot, since {} is included, and an arrow to the left.", e),
              solutionLine({1.0 * e, true}, false))
        .answer(working(5, "x ≤ {}", e));
}

Page withXOnBothSides(const inequality2& q)
{
    // Collecting x on the right keeps its coefficient at 1, so no division by a negative number is
    // needed. With g = 7 and j = 3 the lines are 7 ≤ 3 + x, then 4 ≤ x, which is read round as x ≥
    // 4. The difference g - j has to fit on the number line.
    const int g = q.U2qu14g, h = q.U2qu14h, j = q.U2qu14j;
    return page("Solving an inequality with the unknown on both sides")
        .step("Start with the inequality as it is written.", inequality2::bothSides(g, h, j).named("working1"))
        .step(instruction(2, removing(-h, "x"), ": the $x$ terms leave the left, and one $x$ is left on the right."),
              working(3, "{} ≤ {} + x", g, j))
        .step(instruction(4, removing(j), ", to leave $x$ on its own."), working(5, "{} ≤ x", g - j))
        .step(text("Read it the other way round: $x$ is greater than or equal to {}. On a number line: a full dot and "
                   "an arrow to the right.",
                   g - j),
              solutionLine({1.0 * (g - j), true}, true))
        .answer(working(6, "x ≥ {}", g - j));
}

// The numbers that a quadratic inequality ends with, and the name of the first of the page's last five lines.
struct Interval {
    // The lower number must not be greater than the upper one, since nothing below sorts them and
    // the answer prints them in this order.
    int lower;
    int upper;
    int firstLine;
    Node factorised;             // the left-hand side, such as (x + 2)(x + 6)
    bool upperSaidFirst = false; // in the sentence that names the two numbers
};

// From the factorised form to the answer: where the curve meets the x-axis, and where it lies on or below it.
Page readOffSketch(Page worked, const Interval& ends)
{
    const int n = ends.firstLine;
    const auto line = [](int number) { return "working" + std::to_string(number); };
    // This order affects just the sentence about the brackets. The sketch and the answer go by
    // lower and upper.
    const int first = ends.upperSaidFirst ? ends.upper : ends.lower;
    const int second = ends.upperSaidFirst ? ends.lower : ends.upper;
    return worked
        .step(text("A bracket is 0 when $x$ = {} or $x$ = {}, so the curve {} meets the x-axis at {} and {}.", first,
                   second, maths("y = {}", ends.factorised), first, second)
                  .named(line(n)))
        .step(text("The curve is a U-shaped parabola, since its $x^2$ term is positive, so it dips below the x-axis "
                   "between those two points."),
              parabolaSketch(maths("x = {}", ends.lower).named(line(n + 1)),
                             maths("x = {}", ends.upper).named(line(n + 2)), maths("y ≤ 0").named(line(n + 3))))
        .step(text("From the simple sketch, for $y$ ≤ 0, $x$ has to be greater than or equal to {} and less than or "
                   "equal to {}.",
                   ends.lower, ends.upper)
                  .named(line(n + 4)))
        .answer(working(n + 5, "{} ≤ x ≤ {}", ends.lower, ends.upper));
}

Page bothEndsNegative(const inequality5& q)
{
    const int a = q.U2fqu5a, b = q.U2fqu5b;
    Page worked = page("Solving a quadratic inequality");
    worked.step("Start with the inequality as it is written.", inequality5::bothNegative(a, b).named("working1"))
        .step(instruction(2, std::string("Factorise"), ": {} and {} add to make {} and multiply to make {}.", a, b,
                          a + b, a * b),
              working(3, "(x + {})(x + {}) ≤ 0", a, b));
    // The roots have the opposite signs to the numbers in the brackets, so a must not be greater
    // than b. With a = 2 and b = 6 the brackets are (x + 2)(x + 6) and the answer is -6 ≤ x ≤ -2.
    // The flag makes the sentence name -2 first, in the order of the brackets.
    return readOffSketch(worked, {-b, -a, 4, maths("(x + {})(x + {})", a, b), true});
}

Page turnedRound(const inequality5& q)
{
    // The brackets (x + d)(x - c) multiply out to x^2 + (d - c)x - cd. With c = 3 and d = 5 that
    // is x^2 + 2x - 15 ≤ 0, so -5 ≤ x ≤ 3.
    const int c = q.U2fqu5c, d = q.U2fqu5d;
    Page worked = page("Solving a quadratic inequality");
    worked.step("Start with the inequality as it is written.", inequality5::turned(c, d).named("working1"))
        .step(instruction(2, std::string("Multiply both sides by -1 and flip the sign"),
                          ", so that the $x^2$ term is positive. Multiplying by a negative number turns an "
                          "inequality round."),
              working(3, "x^2{} - {} ≤ 0", signedTerm(d - c, "x"), c * d))
        .step(text("Factorise: {} and {} add to make {} and multiply to make {}.", d, -c, d - c, -c * d),
              working(4, "(x + {})(x - {}) ≤ 0", d, c));
    return readOffSketch(worked, {-d, c, 5, maths("(x + {})(x - {})", d, c)});
}

Page termMovedAcross(const inequality5& q)
{
    // Once the term in f has moved across, the x terms add up to -(e + f)x: e = 2 and f = 5 give
    // x^2 - 7x + 10 ≤ 0, so 2 ≤ x ≤ 5. Both roots are passed on as they are, so e must not be
    // greater than f.
    const int e = q.U2fqu5e, f = q.U2fqu5f;
    Page worked = page("Solving a quadratic inequality");
    worked.step("Start with the inequality as it is written.", inequality5::termOnTheRight(e, f).named("working1"))
        .step(instruction(2, removing(f, "x"), ", so that the right-hand side is 0."),
              working(3, "x^2{}{} ≤ 0", signedTerm(-e - f, "x"), signedTerm(e * f)))
        .step(text("Factorise: {} and {} add to make {} and multiply to make {}.", -e, -f, -e - f, e * f),
              working(4, "(x - {})(x - {}) ≤ 0", e, f));
    return readOffSketch(worked, {e, f, 5, maths("(x - {})(x - {})", e, f)});
}

} // namespace

REGISTER_PAGE(194, byDividing);
REGISTER_PAGE(195, bySubtracting);
REGISTER_PAGE(196, withXOnBothSides);
REGISTER_PAGE(197, bothEndsNegative);
REGISTER_PAGE(198, turnedRound);
REGISTER_PAGE(199, termMovedAcross);

} // namespace mp
