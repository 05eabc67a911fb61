/*
 * Builds three quadratic equations from their brackets, so the answers are known before the
 * equations are written. setupquestion draws the bracket numbers, the three string methods
 * multiply them out, and each equation is then asked twice: once for its brackets and once for its
 * solutions. The last pair is linked, as the solving part also takes account of the brackets the
 * student typed.
 */
#include "questions/algebra_b/factorisation1.h"

#include "maths/terms.h"

namespace mp {

// The sum goes with x and the product stands alone: a = 3 and b = -5 give -2 and -15.
std::string factorisation1::monic() const
{
    const int a = U2qu10a, b = U2qu10b;
    return "x^2" + signedTerm(a + b, "x") + signedTerm(a * b) + " = 0";
}

std::string factorisation1::differenceOfSquares() const
{
    return "x^2" + signedTerm(-U2qu10c * U2qu10c) + " = 0";
}

// Multiplies out (dx + e)(fx + g). With d = 2, e = 3, f = 3, g = -1 the x coefficient is -2 + 9 =
// 7, giving 6x^2 + 7x - 3 = 0.
std::string factorisation1::nonMonic() const
{
    const int d = U2qu10d, e = U2qu10e, f = U2qu10f, g = U2qu10g;
    return std::to_string(d * f) + "x^2" + signedTerm(d * g + e * f, "x") + signedTerm(e * g) + " = 0";
}

void factorisation1::setupquestion()
{
    names = {"U2qu10qu", "quadinput", "U2hqu10ans"};
    // A sum of -1 would be written -1x; a sum of 0 leaves no x term to factorise by.
    do {
        // A zero for either is refused as well, since it would make the product, the equation's
        // last number, zero.
        U2qu10a = randomInRange(lowhighU2qu10a);
        U2qu10b = randomInRange(lowhighU2qu10b);
    } while (U2qu10a == 0 || U2qu10b == 0 || U2qu10a + U2qu10b == 0 || U2qu10a + U2qu10b == -1);
    U2qu10c = randomInRange(lowhighU2qu10c);
    // d and f are fixed before the loop below, whose test on the middle term uses them.
    U2qu10d = randomInRange(lowhighU2qu10d);
    U2qu10f = randomInRange(lowhighU2qu10f);
    // The middle term must not vanish, nor either bracket be a bare multiple of x.
    do {
        // Opposite e and g are refused even where the middle term would survive: d = 2, f = 3, e =
        // 2, g = -2 would leave 2x.
        U2qu10e = randomInRange(lowhighU2qu10e);
        U2qu10g = randomInRange(lowhighU2qu10g);
    } while (U2qu10e == 0 || U2qu10g == 0 || U2qu10e + U2qu10g == 0 || U2qu10d * U2qu10g + U2qu10e * U2qu10f == 0);
    const int a = U2qu10a, b = U2qu10b, c = U2qu10c, d = U2qu10d, e = U2qu10e, f = U2qu10f, g = U2qu10g;

    // Makes two new boxes on each call, so the parts do not share inputs.
    const auto solutions = [this] {
        const Control first = box(digitsPointAndMinus, 5);
        const Control second = box(digitsPointAndMinus, 5);
        return maths("x = {}  or  x = {}", first, second);
    };
    const auto brackets = [this] {
        const Control first = box(digitsPointAndMinus, 3);
        const Control second = box(digitsPointAndMinus, 3);
        return maths("(x + {})(x + {}) = 0", first, second);
    };

    say(column({text("Solve each equation by factorising. Type a minus sign where a number is negative."),
                maths(monic()).named("U2qu10box1")},
               10));
    ask(text("Factorise."), brackets()).equalsInAnyOrder({1.0 * a, 1.0 * b}).blankWhen(anyEmpty).page(109);
    // The solutions are the bracket numbers with their signs changed: 3 and -5 give -3 and 5.
    ask(text("Solve."), solutions()).equalsInAnyOrder({-1.0 * a, -1.0 * b}).blankWhen(anyEmpty).page(110);

    say(maths(differenceOfSquares()).named("U2qu10box2"));
    // The pair c and -c is its own negative, so both parts of this equation expect the same two
    // numbers.
    ask(text("Factorise."), brackets()).equalsInAnyOrder({-1.0 * c, 1.0 * c}).blankWhen(anyEmpty).page(111);
    ask(text("Solve."), solutions()).equalsInAnyOrder({-1.0 * c, 1.0 * c}).blankWhen(anyEmpty).page(112);

    say(maths(nonMonic()).named("U2qu10box3"));
    const Control p1 = box(digitsPointAndMinus, 3);
    const Control q1 = box(digitsPointAndMinus, 3);
    const Control p2 = box(digitsPointAndMinus, 3);
    const Control q2 = box(digitsPointAndMinus, 3);
    const Part& factorised = ask(text("Factorise."), maths("({}x + {})({}x + {}) = 0", p1, q1, p2, q2))
                                 .equalsBracketsWithRoots({{f, g}, {d, e}})
                                 .blankWhen(anyEmpty)
                                 .page(113);
    // The solutions of the student's own brackets are right too. A cross still shows the true solutions, which its
    // page works out.
    ask(text("Solve, giving each solution to 2 decimal places."), solutions())
        .equalsRoundedInAnyOrder({Exact(-g, f), Exact(-e, d)}, 2)
        .blankWhen(anyEmpty)
        .followsThrough(factorised,
                        [](Part& part, const Entry& own) {
                            // 0 and 2 are the positions of p1 and p2, where each typed bracket
                            // begins. Without usable roots the part keeps the check it had.
                            const auto roots = bracketRoots(own, 0, 2);
                            if (!roots)
                                return false;
                            // The typed brackets' roots are set on a copy, and its check alone is
                            // handed back.
                            Part theirs = part;
                            part.accepts(theirs.equalsRoundedInAnyOrder(*roots, 2).check);
                            return true;
                        })
        .page(114);
}

REGISTER_QUESTION(factorisation1);

} // namespace mp
