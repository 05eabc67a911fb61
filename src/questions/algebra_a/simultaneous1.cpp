/*
 * Chooses a whole-number solution for each pair of equations first, then the coefficients, and
 * works out the right-hand sides by putting the solution in. Each pair is therefore sure to have
 * the intended answer, and the redraw loops keep the two lines from coinciding or running
 * parallel. The three pairs are asked in a fixed order, because askPair numbers its boxes by how
 * many parts exist already.
 */
#include "questions/algebra_a/simultaneous1.h"

#include "maths/terms.h"

namespace mp {

Node simultaneous1::equation(int a, int b, int c)
{
    return maths("{}{} = {}", term(a, "x"), signedTerm(b, "y"), c);
}

void simultaneous1::setupquestion()
{
    constexpr Range solution{-4, 4};
    constexpr Range coefficient{2, 8};
    // Starting from 0 makes the loop draw at least once. The range must hold a number other than
    // 0, or the loop would not end.
    const auto drawNonZero = [this](Range range) {
        int value = 0;
        while (value == 0)
            value = randomInRange(range);
        return value;
    };

    U2qu9a = randomInRange({1, 4});
    U2qu9b = randomInRange({1, 4});
    // Both equations share the y coefficient and the solution, so equal x coefficients would make
    // them the same equation.
    do {
        U2qu9c = randomInRange(coefficient);
        U2qu9d = randomInRange(coefficient);
    } while (U2qu9c == U2qu9d);
    U2qu9e = randomInRange({2, 6});

    U2qu9h = drawNonZero(solution);
    U2qu9i = drawNonZero(solution);
    // Equal values would still leave one solution here, but then x would cancel by subtracting
    // just as y does by adding.
    do {
        U2qu9f = randomInRange(coefficient);
        U2qu9g = randomInRange(coefficient);
    } while (U2qu9f == U2qu9g);
    U2qu9j = randomInRange({2, 6});

    U2qu9k = drawNonZero(solution);
    U2qu9l = drawNonZero(solution);
    // Four different coefficients, and never two parallel lines.
    do {
        // Being different is not enough: 6, 3, 4 and 2 differ, yet 6 × 2 = 3 × 4 makes the lines
        // parallel, so they are redrawn.
        U2qu9m = randomInRange(coefficient);
        U2qu9n = randomInRange({2, 4});
        U2qu9o = randomInRange(coefficient);
        U2qu9p = randomInRange({2, 4});
    } while (U2qu9m == U2qu9n || U2qu9m == U2qu9o || U2qu9m == U2qu9p || U2qu9n == U2qu9o || U2qu9n == U2qu9p ||
             U2qu9o == U2qu9p || U2qu9m * U2qu9p == U2qu9n * U2qu9o);

    names.shown = "U2hqu9ans";
    say(text("Solve each pair of simultaneous equations."));
    const auto askPair = [this](Node first, Node second, int x, int y) -> Part& {
        // Read before ask adds the part, so the three calls see 0, 1 and 2 and use boxes 1 and 2,
        // 3 and 4, 5 and 6.
        const int number = static_cast<int>(parts().size());
        first = first.named("U2qu9box" + std::to_string(2 * number + 1));
        second = second.named("U2qu9box" + std::to_string(2 * number + 2));
        const Control xBox = box("U2qu9ansbox" + std::to_string(2 * number + 1), digitsPointAndMinus, 4);
        const Control yBox = box("U2qu9ansbox" + std::to_string(2 * number + 2), digitsPointAndMinus, 4);
        return ask(column({first, second}), row({maths("x = {}", xBox), maths("y = {}", yBox)}))
            .equalsEach({1.0 * x, 1.0 * y})
            .shows(maths("x = {}, y = {}", x, y))
            .blankWhen(anyEmpty);
    };
    const int a = U2qu9a, b = U2qu9b, c = U2qu9c, d = U2qu9d, e = U2qu9e;
    // For x = 1, y = 4 with coefficients 3, 5 and 2, the pair is 3x + 2y = 11 and 5x + 2y = 13.
    askPair(equation(c, e, c * a + e * b), equation(d, e, d * a + e * b), a, b).page(389);
    const int f = U2qu9f, g = U2qu9g, h = U2qu9h, i = U2qu9i, j = U2qu9j;
    askPair(equation(f, j, f * h + j * i), equation(g, -j, g * h - j * i), h, i).page(390);
    const int k = U2qu9k, l = U2qu9l, m = U2qu9m, n = U2qu9n, o = U2qu9o, p = U2qu9p;
    askPair(equation(m, n, m * k + n * l), equation(o, p, o * k + p * l), k, l).page(391);
}

REGISTER_QUESTION(simultaneous1);

} // namespace mp
