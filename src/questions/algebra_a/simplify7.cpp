/*
 * Expands a product of two brackets and one of three, with a box for every coefficient of the
 * result. The numbers are drawn first; the same numbers then give both the printed product and the
 * expected coefficients, so the two cannot drift apart unless the argument order is changed. Boxes
 * 4 to 6 belong to the first part and 7 to 10 to the second.
 */
#include "questions/algebra_a/simplify7.h"

#include <fmt/format.h>

namespace mp {

// Arguments go bracket by bracket, a coefficient and then its constant, not in the alphabetical
// order of the fields.
std::string simplify7::twoBrackets(int c, int e, int d, int f)
{
    return fmt::format("({}x{:+})({}x{:+})", c, e, d, f);
}

// The plus signs are fixed text, so the constants have to be positive; -2 would print as + -2.
std::string simplify7::threeBrackets(int g, int j, int h, int k, int i, int l)
{
    return fmt::format("({}x + {})({}x + {})({}x + {})", g, j, h, k, i, l);
}

void simplify7::setupquestion()
{
    // A product of 2 and 5 is kept, while 3 and 4 make 12 and are drawn again.
    do {
        U2fqu5c = randomInRange({2, 5});
        U2fqu5d = randomInRange({2, 5});
        U2fqu5e = randomInRange({-9, 9});
        U2fqu5f = randomInRange({-9, 9});
    } while (U2fqu5e == 0 || U2fqu5f == 0 || U2fqu5c * U2fqu5d > 10);
    U2fqu5g = randomInRange({2, 3});
    U2fqu5h = randomInRange({2, 3});
    U2fqu5i = randomInRange({2, 3});
    U2fqu5j = randomInRange({1, 3});
    U2fqu5k = randomInRange({1, 3});
    U2fqu5l = randomInRange({1, 3});

    names.shown = "quadans";
    say(text("Expand and simplify each product. Type each coefficient, with its minus sign when it is negative, "
             "and 0 for a term that cancels."));
    const auto coefficient = [this](int number) {
        return box("quadinput" + std::to_string(number), digitsAndMinus, 4);
    };

    const int c = U2fqu5c, d = U2fqu5d, e = U2fqu5e, f = U2fqu5f;
    const Control squared = coefficient(4);
    const Control linear = coefficient(5);
    const Control constant = coefficient(6);
    // This can be zero, which is why the instructions mention typing 0: (2x+4)(3x-6) has 2 × -6 +
    // 3 × 4 = 0.
    const int middle = c * f + d * e;
    ask(maths("{} = {}x^2 + {}x + {}", maths(twoBrackets(c, e, d, f)).named("quadqu2"), squared, linear, constant))
        .equalsEach({1.0 * c * d, 1.0 * middle, 1.0 * e * f})
        .blankWhen(anyEmpty)
        .page(387);

    const int g = U2fqu5g, h = U2fqu5h, i = U2fqu5i, j = U2fqu5j, k = U2fqu5k, l = U2fqu5l;
    const Control cubed = coefficient(7);
    const Control second = coefficient(8);
    const Control first = coefficient(9);
    const Control last = coefficient(10);
    // Each x2 term takes x from two brackets and the constant from the third, and each x1 term
    // takes x from one. For (2x + 1) three times over, this gives 8, 12 and 6, with 1 as the
    // constant.
    const int x3 = g * h * i, x2 = g * h * l + g * k * i + h * i * j, x1 = g * k * l + h * j * l + i * j * k;
    ask(maths("{} = {}x^3 + {}x^2 + {}x + {}", maths(threeBrackets(g, j, h, k, i, l)).named("quadqu3"), cubed, second,
              first, last))
        .equalsEach({1.0 * x3, 1.0 * x2, 1.0 * x1, 1.0 * j * k * l})
        .blankWhen(anyEmpty)
        .page(388);
}

REGISTER_QUESTION(simplify7);

} // namespace mp
