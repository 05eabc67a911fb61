/*
 * Asks for two tangents to one circle, then for a second circle from one tangent. Each circle is
 * built from a single drawn number, which keeps every answer whole.
 */
#include "questions/algebra_b/straightline5.h"

#include <fmt/format.h>

namespace mp {

void straightline5::setupquestion()
{
    names = {"equation", "U2qu12ansbox", "U2hqu12ans", 1};
    U2qu12a = randomInRange(lowhighU2qu12a);
    U2qu12b = randomInRange(lowhighU2qu12b);

    // The line y = x + k touches x² + y² = k² / 2. For U2qu12a = 3 the circle is 18 and k is 6,
    // touching at (-3, 3).
    const int k = 2 * U2qu12a;
    say(text("A circle has equation {}.", maths("x^2 + y^2 = {}", 2 * U2qu12a * U2qu12a)).named("equation1"));
    const Control first = box(Filter{"-+x.0123456789"}, 6);
    const Control second = box(Filter{"-+x.0123456789"}, 6);
    // Each inner list holds two spellings of one tangent.
    ask(text("Find the equations of the two tangents to the circle that have a gradient of 1, one in each box."),
        row({maths("y = {}", first), maths("y = {}", second)}, 40))
        .equalsExpressionsInAnyOrder(
            {{fmt::format("x+{}", k), fmt::format("{}+x", k)}, {fmt::format("x-{}", k), fmt::format("-{}+x", k)}})
        .blankWhen(anyEmpty)
        .page(410);

    say(text("Another circle is centred at the origin. {}",
             text("The line {} is a tangent to the circle.", maths("y = {}", U2qu12b)).named("equation2")));
    // The radius is the distance from the origin to y = b, so b = 4 gives 16.
    ask(text("What is the equation of this circle?"), maths("x^2 + y^2 = {}", box(digits, 4)))
        .equals(U2qu12b * U2qu12b)
        .page(411);
}

REGISTER_QUESTION(straightline5);

} // namespace mp
