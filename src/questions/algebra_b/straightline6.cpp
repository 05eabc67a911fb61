/*
 * Draws two lines and two x values on each, then shows only the points and asks for the equations.
 * The lambda through works out each y from the hidden gradient and intercept, so the points always
 * lie on the line that is marked right.
 */
#include "questions/algebra_b/straightline6.h"
#include "questions/algebra_b/line_equation.h"

namespace mp {

void straightline6::setupquestion()
{
    names = {"equation", "U2qu12ansbox", "U2hqu12ans", 1};
    // The product is 0 as soon as one number is. Different x values keep the two points of a line
    // apart, without which they would fix no line, and different gradients keep the two lines from
    // being parallel. One failed test draws all eight again.
    do {
        U2qu12a = randomInRange(lowhighU2qu12a);
        U2qu12b = randomInRange(lowhighU2qu12b);
        U2qu12c = randomInRange(lowhighU2qu12c);
        U2qu12d = randomInRange(lowhighU2qu12d);
        U2qu12e = randomInRange(lowhighU2qu12e);
        U2qu12f = randomInRange(lowhighU2qu12f);
        U2qu12g = randomInRange(lowhighU2qu12g);
        U2qu12h = randomInRange(lowhighU2qu12h);
    } while (U2qu12a * U2qu12b * U2qu12c * U2qu12d * U2qu12e * U2qu12f * U2qu12g * U2qu12h == 0 || U2qu12a == U2qu12e ||
             U2qu12c == U2qu12d || U2qu12g == U2qu12h || U2qu12e == 1 || U2qu12e == -1);

    say(text("Find the equation of each straight line. Type the right-hand side of $y = mx + c$."));
    // For gradient 2, intercept 3 and x values -1 and 4, the points are (-1, 1) and (4, 11).
    const auto through = [this](int line, int gradient, int intercept, int p, int q) {
        const Node points = text("A straight line passes through the points ({}, {}) and ({}, {}).", p,
                                 p * gradient + intercept, q, q * gradient + intercept)
                                .named("equation" + std::to_string(line));
        ask(points, maths("y = {}", box(Filter{"-+x.0123456789"}, 8)))
            .equalsExpression(lineEquationForms(gradient, intercept))
            .page(411 + line);
    };
    through(1, U2qu12a, U2qu12b, U2qu12c, U2qu12d);
    through(2, U2qu12e, U2qu12f, U2qu12g, U2qu12h);
}

REGISTER_QUESTION(straightline6);

} // namespace mp
