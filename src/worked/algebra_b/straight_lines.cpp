#include "maths/terms.h"
#include "questions/algebra_b/straightline1.h"
#include "worked/equation_steps.h"
#include "worked/page.h"

#include <cmath>

namespace mp {
namespace {

Page drawnLine(const char* heading, const straightline1& q, straightline1::Marked marked)
{
    return page(heading)
        .show(centred(q.linegraph(270, marked)).named("linegraph"))
        .step(text("A straight line is $y = mx + c$: the gradient $m$ is the rise for each 1 across, and $c$ is the "
                   "y-intercept."),
              text("$y = mx + c$"));
}

Page& withIntercept(Page& steps, const straightline1& q)
{
    return steps.step(text("The line crosses the y-axis at the red dot."), maths("c = {}", q.line().intercept));
}

Page& withGradient(Page& steps, const straightline1& q)
{
    const FixedLine& line = q.line();
    const double run = line.to.x - line.from.x;
    const double rise = line.to.y - line.from.y;
    return steps.step(text("Between two points on crossings of the grid, the line goes {} across and {} {}. Divide the "
                           "rise, {}, by the run.",
                           run, std::abs(rise), rise < 0 ? "down" : "up", rise),
                      maths("m = {} ÷ {} = {}", rise, run, line.gradient));
}

Page lineEquation(const straightline1& q)
{
    Page steps = drawnLine("Reading the equation of a straight line", q, {true, true});
    withIntercept(steps, q);
    withGradient(steps, q);
    return steps.step(text("Put $m$ and $c$ into $y = mx + c$.")).answer(maths("y = {}", q.line().expression()));
}

Page lineGradient(const straightline1& q)
{
    Page steps = drawnLine("Reading the gradient of a straight line", q, {.gradient = true});
    withGradient(steps, q);
    return steps.answer(maths("Gradient = {}", q.line().gradient));
}

Page lineIntercept(const straightline1& q)
{
    Page steps = drawnLine("Reading the y-intercept of a straight line", q, {.intercept = true});
    withIntercept(steps, q);
    return steps.answer(maths("y-intercept = {}", q.line().intercept));
}

// Rearranges 2Ex + 2y = 2F into y = mx + c.
Page rearranged(const straightline1& q, bool forGradient)
{
    const int e = q.U2fqu13e;
    const int f = q.U2fqu13f;
    Page steps = page(forGradient ? "The gradient of a line from its equation"
                                  : "The y-intercept of a line from its "
                                    "equation");
    steps.step("Start with the equation as it is given.", working(1, "{}x + 2y = {}", e * 2, f * 2))
        .step(text(removing(e * 2, "x") + ", to get the $y$ term alone."),
              working(2, "2y = {}{}", f * 2, signedTerm(-e * 2, "x")));
    steps.step("Divide every term by 2.", working(3, "y = {}{}", f, signedTerm(-e, "x")))
        .step(text("Write the $x$ term first, as in $y = mx + c$."),
              working(4, "y = {}", sumOfTerms({{-e, "x"}, {f}})));
    if (forGradient)
        return steps.step(text("The gradient $m$ is the number in front of $x$."))
            .answer(working(5, "Gradient is {}", -e));
    return steps.step(text("The y-intercept $c$ is the number on its own."))
        .answer(text("Y-intercept is {}", f).named("working5"));
}

Page givenGradient(const straightline1& q)
{
    return rearranged(q, true);
}

Page givenIntercept(const straightline1& q)
{
    return rearranged(q, false);
}

} // namespace

REGISTER_PAGE(397, lineEquation);
REGISTER_PAGE(398, lineGradient);
REGISTER_PAGE(399, lineIntercept);
REGISTER_PAGE(400, givenGradient);
REGISTER_PAGE(401, givenIntercept);

} // namespace mp
