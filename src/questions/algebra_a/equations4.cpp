#include "questions/algebra_a/equations4.h"

namespace mp {

void equations4::setupquestion()
{
    U2fqu10o = randomInRange({1, 9});
    names = {.box = "U2fqu10ansbox", .shown = "U2fqu10ans"};
    say(text("Solve the equation. It has two solutions: give both, in either order."));
    const Control first = box(digitsPointAndMinus);
    const Control second = box(digitsPointAndMinus);
    ask(maths("x^2 = {}", U2fqu10o * U2fqu10o).named("U2fqu10box4"), maths("x = {}  or  x = {}", first, second))
        .equalsInAnyOrder({1.0 * U2fqu10o, -1.0 * U2fqu10o})
        .shows(text("{} and {}", Node(U2fqu10o).named("U2fqu10ans1"), Node(-U2fqu10o).named("U2fqu10ans2")))
        .blankWhen(anyEmpty)
        .page(99);
}

REGISTER_QUESTION(equations4);

} // namespace mp
