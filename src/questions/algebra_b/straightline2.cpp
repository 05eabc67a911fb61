/*
 * Puts three lines to the pupil from one draw of eight numbers. The first two go through valuesOf,
 * which builds a table and its answers in one pass, and the third is asked both ways, y from x and
 * x from y. Every answer is computed from whole numbers drawn beforehand, so no division occurs.
 */
#include "questions/algebra_b/straightline2.h"

namespace mp {

void straightline2::setupquestion()
{
    names = {"U2qu12qubox", "U2qu12ansbox", "U2hqu12ans", 1};
    U2qu12a = randomInRange(lowhighU2qu12a);
    U2qu12ab = randomInRange(lowhighU2qu12ab);
    U2qu12ac = randomInRange(lowhighU2qu12ac);
    U2qu12ad = randomInRange(lowhighU2qu12ad);
    U2qu12ae = randomInRange(lowhighU2qu12ae);
    U2qu12af = randomInRange(lowhighU2qu12af);
    U2qu12ag = randomInRange(lowhighU2qu12ag);
    U2qu12ah = randomInRange(lowhighU2qu12ah);

    // Each table gives the x of its columns, and a box under each for y.
    const auto valuesOf = [this](int line, int gradient, int intercept) {
        // The three lists grow in step, so the boxes in ys and the answers in values stay in the
        // order of tableX. A gradient of -2 and an intercept of 1 give 3, 1, -1, -3.
        std::vector<Node> xs{maths("x")};
        std::vector<Node> ys{maths("y")};
        std::vector<double> values;
        for (const int x : tableX) {
            xs.push_back(maths("{}", x));
            ys.push_back(box(digitsPointAndMinus, 3));
            values.push_back(gradient * x + intercept);
        }
        // The plus is fixed text, which needs an intercept above 0, as both ranges ensure.
        const Node equation = maths("y = {}x + {}", gradient, intercept).named("U2qu12qubox" + std::to_string(line));
        ask(text("Complete the table of values for {}.", equation),
            table({xs, ys}, {.headerColumns = 1, .minColumnWidth = 56}))
            .equalsEach(values)
            .blankWhen(anyEmpty)
            .page(401 + line);
    };
    say(text("Work out the value of $y$ for each value of $x$."));
    // These take pages 402 and 403, and 404 and 405 follow below.
    valuesOf(1, U2qu12a, U2qu12ab);
    valuesOf(2, U2qu12ac, U2qu12ad);

    const Node third = maths("y = {}x + {}", U2qu12ae, U2qu12af).named("U2qu12qubox3");
    say(text("A third line has the equation {}.", third));
    ask(text("Work out $y$ when $x$ = {}.", maths("{}", U2qu12ag).named("U2qu12qubox4")),
        maths("y = {}", box(digitsPointAndMinus, 4)))
        .equals(U2qu12ae * U2qu12ag + U2qu12af)
        .page(404);
    // The y shown is worked out from the drawn x: with gradient 3, intercept 4 and x = 5 it shows
    // 19, and the answer is 5.
    ask(text("Work out $x$ when $y$ = {}.", maths("{}", U2qu12ae * U2qu12ah + U2qu12af).named("U2qu12qubox5")),
        maths("x = {}", box(digitsPointAndMinus, 4)))
        .equals(U2qu12ah)
        .page(405);
}

REGISTER_QUESTION(straightline2);

} // namespace mp
