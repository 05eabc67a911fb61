/*
 * Builds five worked pages that rearrange a formula to make one letter its subject, by undoing one
 * operation at a time on both sides. Lines of working and instructions share one run of numbers on
 * each page, so inserting either means renumbering what follows. The first three pages take their
 * formula from changesubject1, the last two from changesubject2.
 */
#include "maths/terms.h"
#include "questions/algebra_a/changesubject1.h"
#include "questions/algebra_a/changesubject2.h"
#include "worked/equation_steps.h"

#include <cstdlib>

namespace mp {
namespace {

const char* const start = "Start with the formula as it is written.";

Page oneStep(const changesubject1& q)
{
    const int n = q.U2fqu10n;
    // The same number with its sign turned, written after both sides to undo the term.
    const std::string undone = signedTerm(-n);
    return page("Changing the subject of a formula in one step")
        .step(start, changesubject1::added(n).named("working1"))
        .step(instruction(2, removing(n), ", to leave $x$ on its own."),
              working(3, "x{}{} = y{}", signedTerm(n), undone, undone))
        .answer(working(4, "x = y{}", undone));
}

Page withBracket(const changesubject1& q)
{
    // Expanding gives the constant m = o * p, which is then removed before the division by o. With
    // o = 2 and p = 3, y = 2x + 6 becomes y - 6 = 2x and then (y - 6) / 2 = x. The sentence on
    // cancelling uses the absolute value, so -6 is also called 6.
    const int o = q.U2fqu10o, p = q.U2fqu10p, m = o * p;
    const std::string undone = signedTerm(-m);
    return page("Changing the subject of a formula with a bracket")
        .step(start, changesubject1::bracketed(o, p).named("working1"))
        .step(text("Expand the bracket: multiply each term inside by {}.", o),
              working(2, "y = {}x{}", o, signedTerm(m)))
        .step(instruction(3, removing(m), ", to leave the $x$ term on its own."),
              working(4, "y{} = {}x{}{}", undone, o, signedTerm(m), undone))
        .step(text("The two {}s on the right cancel.", std::abs(m)), working(5, "y{} = {}x", undone, o))
        .step(dividingToFind(6, o, "x"))
        .answer(working(7, "(y{}) / {} = x", undone, o));
}

Page withDivision(const changesubject1& q)
{
    // The constant goes first and the division last, so the multiplication applies to the whole of
    // the other side and needs a bracket. With r = 4 and s = 3, y - 3 = x / 4 becomes 4(y - 3) =
    // x.
    const int r = q.U2fqu10r, s = q.U2fqu10s;
    const std::string undone = signedTerm(-s);
    return page("Changing the subject of a formula with a division")
        .step(start, changesubject1::divided(r, s).named("working1"))
        .step(instruction(2, removing(s), ", to leave the $x$ term on its own."),
              working(3, "y{} = x / {}{}{}", undone, r, signedTerm(s), undone))
        .step(text("The two {}s on the right cancel.", std::abs(s)), working(4, "y{} = x / {}", undone, r))
        .step(instruction(5, "Multiply both sides by " + std::to_string(r), ", to undo the division."))
        .answer(working(6, "{}(y{}) = x", r, undone));
}

Page onBothSides(const changesubject2& q)
{
    // With 5, 2 and 3, 5x = 2x + y - 3 becomes 3x = y - 3, so x is y - 3 over 3. The page divides
    // by a - b, so the two must differ. The minus before c is written out, so c has to be
    // positive.
    const int a = q.U2qu16a, b = q.U2qu16b, c = q.U2qu16c;
    return page("Changing the subject when it stands on both sides")
        .step(start, q.bothSides().named("working1"))
        .step(instruction(2, removing(c), ", so that only $x$ terms stand on the left."),
              working(3, "{}x = {}x + y - {}", a, b, c))
        .step(instruction(4, removing(b, "x"), ", to gather the $x$ terms on the left."),
              working(5, "{} = y - {}", term(a - b, "x"), c))
        // The question asks for a fraction, so one whose denominator is 1 is still written as one.
        .step(
            dividingToFind(6, a - b, "x", " The question asks for a fraction: $y - " + std::to_string(c) + "$ over 1."))
        .answer(maths("x = {}", frac(working(7, "y - {}", c), a - b)));
}

Page takenOutAsFactor(const changesubject2& q)
{
    const int i = q.U2qu16i, j = q.U2qu16j, k = q.U2qu16k, l = q.U2qu16l;
    // With i, j, k, l = 3, 2, 4, 5 these are 8 and 10, and the bracket expands to b + 3a = 8ac +
    // 10d. Gathering the terms gives b - 10d = 8ac - 3a = a(8c - 3), so a is b - 10d over 8c - 3.
    // The terms with a must share a side before a can be taken out.
    const int jk = j * k, jl = j * l;
    return page("Changing the subject by taking it out as a factor")
        .step(start, q.factorised().named("working1"))
        .step(text("Expand the bracket: multiply each term inside by {}.", j),
              working(2, "$b + {}a = {}ac + {}d$", i, jk, jl))
        .step(instruction(3, removing(jl, "d"), ", to gather the terms without $a$ on the left."),
              working(4, "$b + {}a - {}d = {}ac$", i, jl, jk))
        .step(instruction(5, removing(i, "a"), ", to gather the terms with $a$ on the right."),
              working(6, "$b - {}d = {}ac - {}a$", jl, jk, i))
        .step("Factorise the right-hand side: $a$ is a factor of both terms.",
              working(7, "b - {}d = a({}c - {})", jl, jk, i))
        .step(text("Divide both sides by $({}c - {})$, to find $a$.", jk, i).named("working8"))
        .answer(maths("a = {}", frac(working(9, "b - {}d", jl), working(10, "{}c - {}", jk, i))));
}

} // namespace

REGISTER_PAGE(59, oneStep);
REGISTER_PAGE(60, withBracket);
REGISTER_PAGE(61, withDivision);
REGISTER_PAGE(62, onBothSides);
REGISTER_PAGE(63, takenOutAsFactor);

} // namespace mp
