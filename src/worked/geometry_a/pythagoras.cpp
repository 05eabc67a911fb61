/*
 * Builds the pages that use Pythagoras: for the hypotenuse, a shorter side, the long diagonal of a
 * cuboid and the distance between two points. Each one puts numbers into the formula, squares
 * them, and adds or subtracts. All then hand the square to endOnRoot, which takes the root and
 * rounds it. Lines of working are numbered by hand, so the number passed to endOnRoot must follow
 * the last one used on the page.
 */
#include "questions/geometry_a/pythagoras1.h"
#include "questions/geometry_a/pythagoras2.h"
#include "questions/geometry_a/pythagoras3.h"
#include "worked/page.h"

namespace mp {
namespace {

// That line of working, squared. A negative number needs brackets.
Node squared(int line, double value)
{
    // Without brackets, -3^2 would mean -9, while (-3)^2 is 9.
    return maths(value < 0 ? "({})^2" : "{}^2", working(line, "{}", value));
}

// The square root as that line of working, and the answer as the next.
Page endOnRoot(Page steps, int line, const char* unknown, double square,
               const char* label = "Answer, in cm to 2 decimal places")
{
    // The square must not be negative, or the root is not a number. The step shows the value
    // before rounding and the answer takes the next line with 2 decimals: 74 gives 8.6023... and
    // then 8.60.
    const double value = std::sqrt(square);
    return steps.step(text("Take the square root of {}.", square), working(line, "{} = {}", unknown, value))
        .answer(working(line + 1, "{} = {}", unknown, fixedText(value, 2)), label);
}

Node withLetters(RightTriangle triangle)
{
    // A side that already has a label becomes "a = 5", and a side without one gets just its
    // letter. The triangle was passed by value, so the caller's labels do not change.
    const auto letter = [](Node& side, const char* name) {
        const Node shown = maths(name).sized(18).inked(Ink::Accent);
        side = side ? text("{} = {}", shown, side) : shown;
    };
    letter(triangle.opposite, "a");
    letter(triangle.adjacent, "b");
    letter(triangle.hypotenuse, "c");
    return centred(triangle.figure({260, 160}));
}

Page hypotenuse(const pythagoras1& q)
{
    // These are the two shorter sides. With 5 and 7 the page shows 25 + 49 = 74 and ends on the
    // root of 74.
    const int a = q.U3qu14b;
    const int b = q.U3qu14c;
    Page steps("Finding the hypotenuse with Pythagoras");
    steps.show(withLetters(q.first()))
        .step("A'C' is the hypotenuse $c$, the side opposite the right angle.", maths("a^2 + b^2 = c^2"))
        .step("Put in the two shorter sides.", maths("{} + {} = c^2", squared(1, a), squared(2, b)))
        .step("Square them, then add.", column({maths("{} c^2", working(3, "{} + {} =", a * a, b * b)),
                                                maths("{} = c^2", working(4, "{}", a * a + b * b))}));
    return endOnRoot(steps, 5, "c", a * a + b * b);
}

Page shorterSide(const pythagoras1& q)
{
    // The same member that was $a$ on the hypotenuse page is $b$ here. The hypotenuse $c$ has to
    // be longer than $b$ to leave a positive square: 9 and 5 give 81 - 25 = 56.
    const int b = q.U3qu14b;
    const int c = q.U3qu14d;
    Page steps("Finding a shorter side with Pythagoras");
    steps.show(withLetters(q.second("")))
        .step("A'B' is a shorter side, $a$. Rearrange $a^2 + b^2 = c^2$ to find it.", maths("a^2 = c^2 - b^2"))
        .step("Put in the hypotenuse, then the other side.", maths("a^2 = {} - {}", squared(1, c), squared(2, b)))
        .step("Square them, then subtract.", column({maths("a^2 = {}", working(3, "{} - {}", c * c, b * b)),
                                                     maths("a^2 = {}", working(4, "{}", c * c - b * b))}));
    return endOnRoot(steps, 5, "a", c * c - b * b);
}

Page longDiagonal(const pythagoras2& q)
{
    const int a = q.U3qu14e;
    const int b = q.U3qu14f;
    const int c = q.U3qu14g;
    // Two uses of Pythagoras are joined in one sum: a² + b² is the square across the base, and c²
    // adds the height. Edges of 2, 3 and 6 give 4 + 9 + 36 = 49, so the diagonal is 7.
    const int sum = a * a + b * b + c * c;
    Page steps("Pythagoras in three dimensions");
    steps.show(centred(q.solid().figure({320, 175}, LetteredCuboid::Showing::Triangle)))
        .step(text("{} is the longest length in the cuboid, from one corner to the opposite one. Pythagoras across "
                   "the base and then upwards adds the squares of all three edges.",
                   q.diagonal()),
              maths("{}^2 = a^2 + b^2 + c^2", q.diagonal()))
        .step("Put in the three edges.",
              maths("{}^2 = {} + {} + {}", q.diagonal(), squared(1, a), squared(2, b), squared(3, c)))
        .step("Square them, then add.",
              column({maths("{}^2 = {}", q.diagonal(), working(4, "{} + {} + {}", a * a, b * b, c * c)),
                      maths("{}^2 = {}", q.diagonal(), working(5, "{}", sum))}));
    return endOnRoot(steps, 6, q.diagonal(), sum);
}

Page distance(const pythagoras3::Diameter& ends)
{
    // The change from one end to the other, with its sign. The signs vanish on squaring, so
    // dot(step, step) is the square of the distance.
    const Point step = ends.to - ends.from;
    const auto change = [](int line, double from, double to) {
        // Brackets go round a negative number that is taken away, as in "4 - (-2) = 6".
        return maths(from < 0 ? "{} - ({}) = {}" : "{} - {} = {}", to, from, working(line, "{}", to - from));
    };
    Page steps("The distance between two points");
    // The wording changes when Y is lower than X. From 5 down to 2 the change is 2 - 5 = -3, which
    // is then squared as (-3)^2. The numbered lines in these steps run from 3 to 8, so the root
    // starts at 9.
    steps.show(centred(ends.figure(true)))
        .step("Subtract the $x$ values to find how far across Y is from X.", change(3, ends.from.x, ends.to.x))
        .step(text("Subtract the $y$ values to find how far {}.",
                   step.y < 0 ? "up. A negative result means down" : "up it is"),
              change(4, ends.from.y, ends.to.y))
        .step("The diameter XY is the hypotenuse $c$ of a right-angled triangle, so use Pythagoras.",
              maths("{} + {} = c^2", squared(5, step.x), squared(6, step.y)))
        .step(step.y < 0 ? "Square, then add. The square of a negative number is positive." : "Square, then add.",
              column({maths("{} c^2", working(7, "{} + {} =", step.x * step.x, step.y * step.y)),
                      maths("{} = c^2", working(8, "{}", dot(step, step)))}));
    return endOnRoot(steps, 9, "c", dot(step, step), "Answer, to 2 decimal places");
}

} // namespace

REGISTER_PAGE(274, hypotenuse);
REGISTER_PAGE(275, shorterSide);
REGISTER_PAGE(276, longDiagonal);
// The question holds two diameters, and a small function picks one for each page so that both
// share the same working.
REGISTER_PAGE(277, [](const pythagoras3& q) { return distance(q.first()); });
REGISTER_PAGE(278, [](const pythagoras3& q) { return distance(q.second()); });

} // namespace mp
