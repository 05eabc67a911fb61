/*
 * Solves equations from a graph, by square roots, and with fractions on one side. The graph page
 * reads its solution from the crossing point; the others compute their lines from the question's
 * integers. Numbers are often wrapped in working() one by one, so a single line of maths can hold
 * several numbered pieces.
 */
#include "questions/algebra_a/equations3.h"
#include "questions/algebra_a/equations4.h"
#include "questions/algebra_a/equations5.h"
#include "worked/equation_steps.h"

namespace mp {
namespace {

Page fromTheGraph(const equations3& q)
{
    // The sentence and the answer both use this point, so it has to be the crossing that eqngraph1
    // draws.
    const Point crossing = q.crossing();
    return page("Solving an equation from a graph")
        .show(q.eqngraph1(true))
        .step("Each side of $f(x) = g(x)$ is the $y$ of one of the lines. The two sides are equal where the lines "
              "cross, since there both lines have the same $y$.")
        // A crossing on the x-axis has no dashed line down to it.
        .step(
            crossing.y == 0
                ? text("The lines cross at ({}, 0), on the x-axis itself: its $x$ is {}.", crossing.x, crossing.x)
                : text("The lines cross at ({}, {}). Follow the dashed line from the crossing to the horizontal axis: "
                       "its $x$ is {}.",
                       crossing.x, crossing.y, crossing.x))
        .step("That $x$ is the solution. The $y$ of the crossing is the value of both sides there, and is not asked "
              "for.")
        .answer(working(1, "x = {}", crossing.x));
}

Page squareRoots(const equations4& q)
{
    // The square is derived from the root, so the root is exact: o = 7 gives x^2 = 49, and x = 7
    // or x = -7. The page speaks of 2 answers and writes its minus signs as fixed text, so o has
    // to be above 0.
    const int o = q.U2fqu10o, square = o * o;
    return page("Solving an equation by square roots")
        .step("Start with the equation as it is written.", maths("x^2 = {}", working(1, "{}", square)))
        .step("Undo the square by taking the square root of both sides: $x$ can be the positive or the negative root.",
              maths("x = ±{}", root(working(2, "{}", square))))
        .step(text("The square root of {} is {}.", square, o), maths("x = ±{}", working(3, "{}", o)))
        .step(text("There are 2 answers for $x$ since {} x {} = {} and (-{}) x (-{}) = {}.", o, o, square, o, o, square)
                  .named("working4"))
        .answer(working(5, "x = {} or x = -{}", o, o), "Answers");
}

Page overTheUnknown(const equations5& q)
{
    // The equation is c over x = a. For 20 over x = 4, multiplying by x gives 20 = 4x, and x = 5.
    // The last division is in integers, so c has to be a multiple of a.
    const int a = q.U2qu16a, c = q.U2qu16c;
    return page("Solving an equation with the unknown under a fraction bar")
        .step("Start with the equation as it is written.",
              equations5::overTheUnknown(working(1, "{}", c), working(2, "{}", a)))
        .step("Multiply both sides by $x$, to bring it out from under the bar.", working(3, "{} = {}x", c, a))
        .step(dividingToFind(4, a, "x"))
        .answer(working(5, "x = {}", c / a));
}

Page twoFractions(const equations5& q)
{
    // The common denominator is the plain product, which need not be the lowest one. With d = 2, e
    // = 3 and f = 5, common is 6, and 5y = 30 gives y = 6. The answer multiplies common by f
    // before dividing; 6 / 5 in integers is 1 and would lead to 5.
    const int d = q.U2qu16d, e = q.U2qu16e, f = q.U2qu16f, common = e * d;
    return page("Solving an equation with two fractions")
        .step("Start with the equation as it is written.",
              equations5::twoFractions(working(1, "{}", d), working(2, "{}", e), working(3, "{}", f)))
        .step(text("Write both fractions over the common denominator {} x {} = {}.", d, e, common),
              maths("{} + {} = {}", frac(working(4, "{}y", e), working(5, "{}", common)),
                    frac(working(6, "{}y", d), working(7, "{}", common)), working(8, "{}", f)))
        .step("Fractions over the same denominator add by their numerators.",
              maths("{} = {}", frac(working(9, "{}y", d + e), working(10, "{}", common)), working(11, "{}", f)))
        .step(instruction(12, "Multiply both sides by " + std::to_string(common), ", to clear the fraction."),
              working(13, "{}y = {}", d + e, common * f))
        .step(dividingToFind(14, d + e, "y"))
        .answer(working(15, "y = {}", common * f / (d + e)));
}

Page halfOnTheLeft(const equations5& q)
{
    // g is written as 2g halves, so top is the whole numerator over 2. With g = 3 and h = 4, top
    // is 10, 10 = 4z and z = 2.5. Dividing by 4.0 keeps the fraction; dividing by the integer 4
    // would give 2.
    const int g = q.U2qu16g, h = q.U2qu16h, top = 2 * g + h;
    return page("Solving an equation with a fraction on the other side")
        .step("Start with the equation as it is written.",
              maths("{} + {} = 2z", working(1, "{}", g), frac(working(2, "{}", h), working(3, "2"))))
        .step(text("Write {} as {} halves, and put both terms over one bar.", g, 2 * g),
              maths("{} = 2z", frac(maths("{} + {}", working(4, "{}", 2 * g), working(5, "{}", h)), working(6, "2"))))
        .step("Add the numerators.", maths("{} = 2z", frac(working(7, "{}", top), working(8, "2"))))
        .step("Multiply both sides by 2, to clear the fraction.", working(9, "{} = 4z", top))
        .step("Divide both sides by 4, to find $z$.")
        .answer(working(10, "z = {}", top / 4.0));
}

} // namespace

// The functions above sit in an unnamed namespace, so other files cannot name them and reach them
// through these registrations.
REGISTER_PAGE(98, fromTheGraph);
REGISTER_PAGE(99, squareRoots);
REGISTER_PAGE(100, overTheUnknown);
REGISTER_PAGE(101, twoFractions);
REGISTER_PAGE(102, halfOnTheLeft);

} // namespace mp
