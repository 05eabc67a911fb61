/*
 * Picks one of five fixed systems and asks for both points where its curve and line meet. The
 * single draw selects the equations, the solutions and the page together. Box numbers carry on
 * from 7, since simultaneous1 uses 1 to 6.
 */
#include "questions/algebra_a/simultaneous2.h"

namespace mp {

// Both points have to satisfy both equations: in the fourth entry (3, -1) gives 9 + 1 = 13 - 3 and
// 6 + 1 = 7. Pages follow the order of the entries, so moving one changes its page.
const std::array<CurveAndLine, 5> simultaneous2::systems{{
    {"x^2 + y^2 = 25", "2x - y = 5", {0, -5}, {4, 3}},
    {"x^2 + y^2 = 5", "y - x = 1", {1, 2}, {-2, -1}},
    {"x^2 + 2y^2 = 33", "x - y = 3", {5, 2}, {-1, -4}},
    {"x^2 + y^2 = 13 + $xy$", "2x - y = 7", {3, -1}, {4, 1}},
    {"x^2 + y^2 = 25", "3x + y = 5", {0, 5}, {3, -4}},
}};

void simultaneous2::setupquestion()
{
    U2qu9q = randomInRange({1, 5});
    const CurveAndLine& system = systems.at(U2qu9q - 1);

    names.shown = "U2hqu9ans";
    say(text("Solve the simultaneous equations. There are two solutions: give both, in either order."));
    // Takes boxes first and first + 1, so the calls with 7 and 9 do not overlap.
    const auto solution = [this](const char* label, int first) {
        const Control x = box("U2qu9ansbox" + std::to_string(first), digitsPointAndMinus, 4);
        const Control y = box("U2qu9ansbox" + std::to_string(first + 1), digitsPointAndMinus, 4);
        return row({atLeast({170, 0}, text(label)), maths("x = {}", x), maths("y = {}", y)});
    };
    const Node first = solution("First solution", 7);
    const Node second = solution("Second solution", 9);
    // The points may be swapped, but each x stays paired with the y of its own row.
    ask(column({maths(system.curve).named("U2qu9box7"), maths(system.line).named("U2qu9box8")}),
        column({first, second}, 12))
        .equalsPointsInAnyOrder({system.first, system.second})
        .blankWhen(anyEmpty)
        .page(391 + U2qu9q);
}

REGISTER_QUESTION(simultaneous2);

} // namespace mp
