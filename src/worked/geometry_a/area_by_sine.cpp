#include "questions/geometry_a/trigonometry10.h"
#include "questions/geometry_a/trigonometry9.h"
#include "worked/geometry_a/trig_notation.h"

namespace mp {
namespace {

Page withFormula(const char* heading, const IsoscelesTriangle& triangle)
{
    return page(heading)
        .show(centred(triangle.figure({320, 180})))
        .step("Use two sides, $a$ and $b$, and the angle $C$ between them.", maths("Area = ½$ab$ sin C"));
}

Node halfProduct(int side, Piece angle)
{
    return maths("{} x {} x {} x {}", text("½"), side, side, trigRatio("sin", angle));
}

Node equalSides(int side)
{
    return text("The dashes show that both sides are {}cm. Put in the numbers.", side);
}

Page areaFromAngle(const trigonometry9& q)
{
    const int side = q.U3qu17k;
    Page steps = withFormula("Finding the area of a triangle with sine", q.triangle());
    steps.step(equalSides(side), working(1, "Area = {}", halfProduct(side, q.U3qu17j)))
        .step("Multiply the numbers in front of the sine.",
              working(2, "Area = {} x {}", 0.5 * side * side, trigRatio("sin", q.U3qu17j)));
    return endOnTwoPlaces(steps, 3, "Area", q.area(), "cm²");
}

Page angleFromArea(const trigonometry10::Given& given)
{
    IsoscelesTriangle triangle = given.triangle("trigvalue1", "");
    triangle.angle = triangle.angle.named("trigvalue2");
    const double half = 0.5 * given.side * given.side;
    Page steps = withFormula("Finding an angle from the area", triangle);
    steps.step(equalSides(given.side), working(1, "{} = {}", given.area, halfProduct(given.side, "y")))
        .step(text("The numbers before the sine make {}, so divide by that.", half),
              working(2, "{} = {} ÷ {}", trigRatio("sin", "y"), given.area, half))
        .step("Undo sin with its inverse, which gives the angle that is not obtuse.",
              working(3, "y = sin^-1({})", given.sine()));
    return endOnTwoPlaces(steps, 4, "y", given.angle(), "degrees");
}

} // namespace

REGISTER_PAGE(437, areaFromAngle);
REGISTER_PAGE(438, [](const trigonometry10& q) { return angleFromArea(q.first()); });
REGISTER_PAGE(439, [](const trigonometry10& q) { return angleFromArea(q.second()); });

} // namespace mp
