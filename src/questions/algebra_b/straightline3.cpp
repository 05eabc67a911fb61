/*
 * Tabulates four points of a line through pointY and asks for the midpoint of the two marked *A*
 * and *B*, at x = 2 and x = 4. Doubling both drawn numbers keeps each y even, so the midpoint is
 * whole.
 */
#include "questions/algebra_b/straightline3.h"

namespace mp {

void straightline3::setupquestion()
{
    names = {"U2qu12qubox", "U2qu12ansbox", "U2hqu12ans", 5};
    U2qu12b = randomInRange(lowhighU2qu12b);
    do
        U2qu12c = randomInRange(lowhighU2qu12c);
    while (U2qu12c == 0);

    // This local hides the member of the same name, which therefore has to be set above.
    std::vector<Node> names{text("Point")};
    std::vector<Node> xs{maths("x")};
    std::vector<Node> ys{maths("y")};
    for (const int x : {0, 2, 4, 6}) {
        names.push_back(text(x == 2 ? "*A*" : x == 4 ? "*B*" : ""));
        xs.push_back(maths("{}", x));
        // x / 2 + 2 numbers the four values 2 to 5.
        ys.push_back(maths("{}", pointY(x)).named("U2qu12qubox" + std::to_string(x / 2 + 2)));
    }
    say(column({text("These four points lie on a straight line."),
                table({names, xs, ys}, {.headerColumns = 1, .minColumnWidth = 56})},
               10));
    const Control x = box(digitsPointAndMinus, 3);
    const Control y = box(digitsPointAndMinus, 3);
    // Half of pointY(2) + pointY(4). With 1 and -3 drawn, the points are (2, -2) and (4, 2), and
    // the midpoint is (3, 0).
    ask(text("What are the coordinates of the midpoint of *A* and *B*?"), maths("({}, {})", x, y))
        .equalsCoordinates({3, 6.0 * U2qu12b + 2 * U2qu12c})
        .blankWhen(anyEmpty)
        .page(406);
}

REGISTER_QUESTION(straightline3);

} // namespace mp
