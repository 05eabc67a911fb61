/*
 * Asks for a difference of two squares and then for a harder quadratic, both worked out from
 * brackets drawn beforehand. The first is marked against its two constants in either order. The
 * second is marked by multiplying out the typed brackets, because its quadratic can have more than
 * one right factorisation.
 */
#include "questions/algebra_a/simplify6.h"

namespace mp {

// Multiplies out (bx + c)(dx + e): b = 4, c = 2, d = 3, e = 1 give 12x^2 + 10x + 2.
Node simplify6::quadratic(int b, int c, int d, int e)
{
    return maths("{}x^2 + {}x + {}", b * d, b * e + c * d, c * e);
}

void simplify6::setupquestion()
{
    U2fqu5a = randomInRange({1, 9});
    // As e is at most 3, testing 2 and 3 is enough to keep dx + e free of a common factor. The
    // first bracket is not tested, so 4x + 2 can occur, and then (2x + 1)(6x + 2) is as right as
    // (4x + 2)(3x + 1).
    do {
        U2fqu5b = randomInRange({2, 5});
        U2fqu5c = randomInRange({1, 5});
        U2fqu5d = randomInRange({2, 5});
        U2fqu5e = randomInRange({1, 3});
    } while (U2fqu5b * U2fqu5d < 10 || (U2fqu5d % 2 == 0 && U2fqu5e % 2 == 0) ||
             (U2fqu5d % 3 == 0 && U2fqu5e % 3 == 0));

    names.shown = "quadans";
    say(text("Factorise each expression into two brackets. A negative number goes in its box with its minus sign."));
    const int a = U2fqu5a;
    const Control first = box("quadinput1", digitsAndMinus, 3);
    const Control second = box("quadinput2", digitsAndMinus, 3);
    ask(maths("{} = (x + {})(x + {})", maths("x^2 - {}", a * a).named("qubox1"), first, second))
        .equalsInAnyOrder({1.0 * a, -1.0 * a})
        .blankWhen(anyEmpty)
        .page(385);

    const int b = U2fqu5b, c = U2fqu5c, d = U2fqu5d, e = U2fqu5e;
    const Control p = box("quadinput3", digitsAndMinus, 3);
    const Control q = box("quadinput4", digitsAndMinus, 3);
    const Control r = box("quadinput5", digitsAndMinus, 3);
    const Control s = box("quadinput6", digitsAndMinus, 3);
    // Any brackets that multiply out to it are right, so the question does not ask for the factors to be fully taken
    // out.
    ask(maths("{} = ({}x + {})({}x + {})", quadratic(b, c, d, e).named("qubox2"), p, q, r, s))
        .multipliesOutTo({b * d, b * e + c * d, c * e}, {b, c, d, e})
        .blankWhen(anyEmpty)
        .page(386);
}

REGISTER_QUESTION(simplify6);

} // namespace mp
