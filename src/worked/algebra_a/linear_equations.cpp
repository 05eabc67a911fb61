/*
 * Solves linear equations step by step, building the lines from the question's integers: a term is
 * taken off both sides, the sides are simplified and, where a coefficient is left, both are
 * divided by it. The two pages with the unknown on both sides share one builder, which carries on
 * the numbering of the working lines from a number they pass. Solutions that need a division are
 * found in integers, so the question's values have to divide exactly.
 */
#include "maths/terms.h"
#include "questions/algebra_a/equations1.h"
#include "questions/algebra_a/equations2.h"
#include "worked/equation_steps.h"

namespace mp {
namespace {

Page oneStep(const equations1& q)
{
    const int o = q.U2fqu10o;
    // One text serves both sides: for x + 5 = 12 it takes 5 away, giving x + 5 - 5 = 12 - 5. For a
    // negative o it turns into an addition, in step with the words from removing().
    const std::string undone = signedTerm(-o);
    return page("Solving an equation in one step")
        .step("Start with the equation as it is written.", equations1::oneStep(o, q.U2fqu10q).named("working1"))
        .step(instruction(2, removing(o), ", to leave $x$ on its own."),
              working(3, "x{}{} = {}{}", signedTerm(o), undone, q.U2fqu10q, undone))
        .answer(working(4, "x = {}", q.U2fqu10q - o));
}

Page twoSteps(const equations1& q)
{
    const int a = q.U2fqu10a, c = q.U2fqu10c, d = q.U2fqu10d;
    Page steps = page("Solving an equation in two steps");
    steps.step("Start with the equation as it is written.", equations1::twoSteps(a, c, d).named("working1"));
    // The equation is d = ax + c. A negative a is moved to the left first: 5 = 11 - 2x becomes 5 +
    // 2x = 11, then 2x = 6 and x = 3. From there on the lines use -a, the positive coefficient.
    if (a < 0) {
        steps
            .step(instruction(2, removing(a, "x"), ", so that the $x$ term is positive."),
                  working(3, "{}{} = {}{}{}", d, signedTerm(-a, "x"), c, signedTerm(a, "x"), signedTerm(-a, "x")))
            .step("The two $x$ terms on the right cancel.", working(4, "{}{} = {}", d, signedTerm(-a, "x"), c))
            .step(instruction(5, removing(d) + " and simplify", ", to leave the $x$ term on its own."),
                  working(6, "{} = {}", term(-a, "x"), c - d))
            .step(dividingToFind(7, -a, "x"));
        return steps.answer(working(8, "x = {}", (c - d) / -a));
    }
    // Here a is the divisor, so it must not be 0. The signs around c are fixed text, so this path
    // expects a c that is not negative.
    steps
        .step(instruction(2, removing(c), ", to leave the $x$ term on its own."),
              working(3, "{} - {} = {} + {} - {}", d, c, term(a, "x"), c, c))
        .step(text("The two {}s on the right cancel.", c), working(4, "{} - {} = {}", d, c, term(a, "x")))
        .step(instruction(5, std::string("Simplify"), " the left-hand side."),
              working(6, "{} = {}", d - c, term(a, "x")))
        .step(dividingToFind(7, a, "x"));
    return steps.answer(working(8, "x = {}", (d - c) / a));
}

Page withBracket(const equations1& q)
{
    const int e = q.U2fqu10e, f = q.U2fqu10f, h = q.U2fqu10h, i = q.U2fqu10i;
    // These are the two terms that expanding gives: 3(2x - 1) = 15 has ef = 6 and k = -3, so 6x -
    // 3 = 15, then 6x = 18 and x = 3.
    const int k = e * h, ef = e * f;
    const std::string undone = signedTerm(-k);
    return page("Solving an equation with a bracket")
        .step("Start with the equation as it is written.", equations1::withBracket(e, f, h, i).named("working1"))
        .step(instruction(2, std::string("Expand the brackets"), ": multiply each term inside by {}.", e),
              working(3, "{}{} = {}", term(ef, "x"), signedTerm(k), i))
        .step(instruction(4, removing(k), ", to leave the $x$ term on its own."),
              working(5, "{}{}{} = {}{}", term(ef, "x"), signedTerm(k), undone, i, undone))
        .step(instruction(6, std::string("Simplify"), " both sides."), working(7, "{} = {}", term(ef, "x"), i - k))
        .step(dividingToFind(8, ef, "x"))
        .answer(working(9, "x = {}", (i - k) / ef));
}

Page withFraction(const equations1& q)
{
    // w is a multiple of t × t, so x = u × t - w is a multiple of t, and x over t is whole as
    // well. With s = 1, t = 3 and u = 5, w is 9, x + 9 = 15 and x = 6.
    const int s = q.U2fqu10s, t = q.U2fqu10t, u = q.U2fqu10u, w = s * t * t;
    return page("Solving an equation with a fraction")
        .step("Start with the equation as it is written.",
              maths("{} = {}", frac(maths("x + {}", w), working(2, "{}", t)), u).named("working1"))
        .step(instruction(3, "Multiply both sides by " + std::to_string(t), ", to clear the fraction."),
              working(4, "x + {} = {} x {}", w, u, t))
        .step(instruction(5, std::string("Simplify"), " the right-hand side."), working(6, "x + {} = {}", w, u * t))
        .step(instruction(7, removing(w), ", to leave $x$ on its own."),
              working(8, "x + {} - {} = {} - {}", w, w, u * t, w))
        .step(instruction(9, std::string("Simplify"), " both sides."))
        .answer(working(10, "x = {}", u * t - w));
}

// The steps for qu + p = su + r: the term with the smaller coefficient moves, so the unknown keeps a positive one.
Page bothSidesSteps(Page steps, int first, int p, int q, int r, int s, const char* u, const char* prefix)
{
    const std::string letter = u;
    // Compared with their signs, so -2 counts as smaller than 3. q and s must differ: equal
    // coefficients leave a gap of 0, which is the divisor below.
    const bool leftMoves = q < s;
    const int m = leftMoves ? q : s;
    const std::string removal = signedTerm(-m, letter);
    steps.step(
        instruction(first + 1, removing(m, letter),
                    ", so that ${}$ is on one side only. Moving the smaller coefficient leaves a positive one.", u),
        working(first + 2, "{}{}{} = {}{}{}", p, signedTerm(q, letter), removal, r, signedTerm(s, letter), removal));
    // Positive whichever side moves. 7 + 2x = 1 + 5x loses 2x from both sides and leaves 7 = 1 +
    // 3x, so 6 = 3x and x = 2.
    const int gap = leftMoves ? s - q : q - s;
    if (leftMoves) {
        steps
            .step(instruction(first + 3, std::string("Simplify"), ": the two ${}$ terms on the left cancel.", u),
                  working(first + 4, "{} = {}{}", p, r, signedTerm(gap, letter)))
            .step(instruction(first + 5, removing(r) + " and simplify", ", to leave the ${}$ term on its own.", u),
                  working(first + 6, "{} = {}", p - r, term(gap, letter)));
    } else {
        steps
            .step(instruction(first + 3, std::string("Simplify"), ": the two ${}$ terms on the right cancel.", u),
                  working(first + 4, "{}{} = {}", p, signedTerm(gap, letter), r))
            .step(instruction(first + 5, removing(p) + " and simplify", ", to leave the ${}$ term on its own.", u),
                  working(first + 6, "{} = {}", term(gap, letter), r - p));
    }
    steps.step(dividingToFind(first + 7, gap, letter));
    const int solution = leftMoves ? (p - r) / gap : (r - p) / gap;
    return steps.answer(working(first + 8, "{}{}", prefix, solution));
}

Page bothSides(const equations2& q)
{
    const int p = q.U2fqu10l, j = q.U2fqu10j, r = q.U2fqu10n, s = q.U2fqu10m;
    Page steps = page("Solving an equation with the unknown on both sides");
    steps.step("Start with the equation as it is written.", equations2::bothSides(p, j, r, s, "x").named("working1"));
    return bothSidesSteps(steps, 1, p, j, r, s, "x", " x = ");
}

Page bothSidesWithBracket(const equations2& q)
{
    const int f = q.U2fqu10f;
    // All four values carry the factor f, so it drops out of the solution: 7 + 2y = 1 + 5y with f
    // = 2 gives 14 + 4y = 2 + 10y, then 12 = 6y and y = 2, as without f.
    const int p = f * q.U2fqu10c, a = f * q.U2fqu10a, r = f * q.U2fqu10e, s = f * q.U2fqu10d;
    Page steps = page("Solving an equation with a bracket and the unknown on both sides");
    steps.step("Start with the equation as it is written.", q.bracketed().named("working1"))
        .step(text("Expand the bracket: multiply each term inside by {}.", f),
              equations2::bothSides(p, a, r, s, "y").named("working2"));
    // Numbering goes on from 2, because the expanded equation already has the name working2.
    return bothSidesSteps(steps, 2, p, a, r, s, "y", "y = ");
}

} // namespace

REGISTER_PAGE(92, oneStep);
REGISTER_PAGE(93, twoSteps);
REGISTER_PAGE(94, withBracket);
REGISTER_PAGE(95, withFraction);
REGISTER_PAGE(96, bothSides);
REGISTER_PAGE(97, bothSidesWithBracket);

} // namespace mp
