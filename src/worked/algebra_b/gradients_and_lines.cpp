/*
 * Builds worked pages for straight-line questions from the whole numbers each question holds. The
 * parallel and perpendicular gradient pages share an opening, gradientFromPoints, and add their
 * own closing step and answer to the page it returns. The two pages for a line through two points
 * share lineThroughTwoPoints and differ only in the fields they pass. The registrations at the end
 * tie each page function to a number.
 */
#include "maths/terms.h"
#include "questions/algebra_b/straightline4.h"
#include "questions/algebra_b/straightline6.h"
#include "worked/equation_steps.h"
#include "worked/page.h"

namespace mp {
namespace {

// Two points of the line, and the gradient between them: the change in y over the change in x.
Page gradientFromPoints(const char* heading, const straightline4& q)
{
    // The x values 0 and 2 fix the divisor at 2. The division below is on whole numbers, so y2 -
    // y0 has to be even: heights 1 and 9 give 8 / 2 = 4.
    const int y0 = q.pointY(0);
    const int y2 = q.pointY(2);
    return page(heading)
        .step(text("Take two of the points: those at $x$ = 0 and $x$ = 2."),
              row({maths("(0, {})", y0), maths("(2, {})", y2)}, 48).named("working1"))
        .step(text("The gradient is the change in $y$ divided by the change in $x$."),
              maths("m = {} = {}", frac(working(2, "{} - {}", y2, operand(y0)), maths("2 - 0")),
                    working(3, "{}", (y2 - y0) / 2)));
}

Page parallelGradient(const straightline4& q)
{
    const int s = 2 * q.U2qu12b;
    return gradientFromPoints("The gradient of a parallel line", q)
        .step("Parallel lines go in the same direction, so they have the same gradient.")
        .answer(text("A line parallel to the line through these points has a gradient of {}", s).named("working4"));
}

Page perpendicularGradient(const straightline4& q)
{
    // This gradient comes from the question's field, while the opening steps work it out from the
    // points, so the two have to agree. It must not be 0. Writing -1.0 keeps the division in
    // floating point: s = 4 gives -0.25, where whole numbers would give 0.
    const int s = 2 * q.U2qu12b;
    return gradientFromPoints("The gradient of a perpendicular line", q)
        .step("The gradients of two perpendicular lines multiply to -1, so divide -1 by the gradient.",
              text("A line perpendicular to the line through these points has a gradient of {}",
                   maths("-1 ÷ {} = {}", s, -1.0 / s))
                  .named("working4"))
        .answer(maths("Gradient = {}", -1.0 / s));
}

Page parallelThroughPoint(const straightline4& q)
{
    const int d = q.U2qu12d;
    const int p = q.U2qu12f;
    // The height is worked out from the wanted line, so c must come out as U2qu12g. With gradient
    // 3, p = 2 and intercept 1, y is 7 and the steps run 7 = 6 + c, then c = 1.
    const int y = d * p + q.U2qu12g;
    return page("The parallel line through a point")
        .step(text("A parallel line has the same gradient, {}, so it is $y = {}x + c$. Only $c$ is unknown.", d, d),
              maths("y = {}x + c", d))
        .step(text("The point ({}, {}) lies on the line, so put $x$ = {} and $y$ = {} into it.", p, y, p, y),
              working(1, "{} = {}({}) + c", y, d, p))
        .step("Multiply out.", working(2, "{} = {} + c", y, d * p))
        // At x = 0 nothing is added to c, and there is nothing to take away.
        .step(p == 0 ? text("Adding 0 changes nothing, so $c$ is alone already.").named("working3")
                     : text("{}, to leave $c$ alone.", text(removing(d * p)).named("working3")),
              working(4, "c = {}", q.U2qu12g))
        .step(text("The line parallel to {} that passes through the coordinate ({}, {}) is {}",
                   maths("y = {}x + {}", d, q.U2qu12e), p, y, maths("y = {}x + {}", d, q.U2qu12g))
                  .named("working5"))
        .answer(maths("y = {}x + {}", d, q.U2qu12g));
}

// The line y = mx + k through the points with x = p and x = q, worked back from the points alone.
Page lineThroughTwoPoints(int m, int k, int p, int q)
{
    const int yp = p * m + k;
    const int yq = q * m + k;
    // The division is exact, since yq - yp is m times q - p, but p and q must differ. With m = 2,
    // k = 1, p = 3 and q = 5 the heights are 7 and 11, so s = 4 / 2 = 2 and w = 7 - 6 = 1: m and k
    // again.
    const int s = (yq - yp) / (q - p);
    const int w = yp - s * p;
    return page("The equation of a line through two points")
        .step("Start with the two points.", working(1, "({}, {}) and ({}, {})", p, yp, q, yq))
        .step(text("The gradient is the change in $y$ divided by the change in $x$, in the same order."),
              maths("m = {} = {} = {}",
                    frac(working(2, "{} - {}", yq, operand(yp)), working(3, "{} - {}", q, operand(p))),
                    frac(working(9, "{}", yq - yp), working(10, "{}", q - p)), working(4, "{}", s)))
        .step(text("Put the gradient into $y = mx + c$."), working(5, "We now know y = {} + c", term(s, "x")))
        .step(text("The first point lies on the line, so put its $x$ and $y$ in."),
              working(6, "{} = {} + c", yp, termAt(s, p)))
        .step("Multiply out.", working(11, "{} = {} + c", yp, s * p))
        .step(text("{}, to leave $c$ alone.", removing(s * p)), working(7, "c = {}", w))
        .answer(working(8, "y = {}", sumOfTerms({{s, "x"}, {w}})));
}

Page firstLine(const straightline6& q)
{
    // The order is gradient, intercept, then the two x values. All four are ints, so a swap would
    // still compile.
    return lineThroughTwoPoints(q.U2qu12a, q.U2qu12b, q.U2qu12c, q.U2qu12d);
}

Page secondLine(const straightline6& q)
{
    return lineThroughTwoPoints(q.U2qu12e, q.U2qu12f, q.U2qu12g, q.U2qu12h);
}

} // namespace

REGISTER_PAGE(407, parallelGradient);
REGISTER_PAGE(408, perpendicularGradient);
REGISTER_PAGE(409, parallelThroughPoint);
REGISTER_PAGE(412, firstLine);
REGISTER_PAGE(413, secondLine);

} // namespace mp
