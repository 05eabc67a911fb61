/*
 * Asks for gradients from a table of four points, then for the equation of a second, unrelated
 * line. The table comes from U2qu12b and U2qu12c alone, and the last part from the other four
 * numbers. Both gradient answers rest on 2 * U2qu12b, the slope that pointY uses.
 */
#include "questions/algebra_b/straightline4.h"
#include "questions/algebra_b/line_equation.h"

namespace mp {

void straightline4::setupquestion()
{
    names = {"U2qu12qubox", "U2qu12ansbox", "U2hqu12ans", 7};
    U2qu12b = randomInRange(lowhighU2qu12b);
    do
        U2qu12c = randomInRange(lowhighU2qu12c);
    while (U2qu12c == 0);
    // Equal intercepts would make the line asked for the same as the given one, so all four
    // numbers are drawn again.
    do {
        U2qu12d = randomInRange(lowhighU2qu12d);
        U2qu12e = randomInRange(lowhighU2qu12e);
        U2qu12f = randomInRange(lowhighU2qu12f);
        U2qu12g = randomInRange(lowhighU2qu12g);
    } while (U2qu12e == U2qu12g);

    std::vector<Node> xs{maths("x")};
    std::vector<Node> ys{maths("y")};
    for (const int x : {0, 2, 4, 6}) {
        xs.push_back(maths("{}", x));
        ys.push_back(maths("{}", pointY(x)).named("U2qu12qubox" + std::to_string(x / 2 + 2)));
    }
    say(column({text("These four points lie on a straight line."),
                table({xs, ys}, {.headerColumns = 1, .minColumnWidth = 56})},
               10));
    constexpr Filter gradientCharacters{"-.0123456789"};
    ask(text("What is the gradient of a line parallel to this line?"), box(gradientCharacters, 4))
        .equals(2 * U2qu12b)
        .page(407);
    // The gradient of the table's line is 2 or 4, so the answer is -0.5 or -0.25, both of which
    // end as decimals.
    ask(text("What is the gradient of a line perpendicular to this line, as a decimal?"), box(gradientCharacters, 5))
        .equals(-1.0 / (2 * U2qu12b))
        .page(408);

    // The point's y is worked out from the hidden intercept, which puts it on the line asked for.
    // With gradient 2, x = -3 and intercept 5 the point is (-3, -1), and the answer is 2x + 5.
    const Node given = text("A line parallel to {} passes through the point ({}, {}).",
                            maths("y = {}x + {}", U2qu12d, U2qu12e), U2qu12f, U2qu12d * U2qu12f + U2qu12g)
                           .named("equation1");
    ask(column({given, text("What is the equation of this line?")}, 10),
        maths("y = {}", box(Filter{"-+x.0123456789"}, 8)))
        .equalsExpression(lineEquationForms(U2qu12d, U2qu12g))
        .page(409);
}

REGISTER_QUESTION(straightline4);

} // namespace mp
