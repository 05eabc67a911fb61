#include "questions/geometry_b/area1.h"
#include "questions/geometry_b/perimeter4.h"
#include "worked/geometry_b/measure_steps.h"

#include <fmt/format.h>
#include <numeric>

namespace mp {
namespace {

// One size for all the figures here, so a shape takes up the same space on its area page and its
// perimeter page.
Node largeFigure(const MeasuredPolygon& shape)
{
    return notToScale(shape.figure(240, 170));
}

// The product starts with 0.5, so it is worked in decimals and an odd product keeps its half: base
// 7 and height 5 give 17.5.
Page areaOfTriangle(const area1& q)
{
    return pageWithRule("The area of a triangle", largeFigure(q.triangle()), text("Area = ½ × base × height"))
        .step("The height is measured at right angles to the base. The sloping side is not needed.",
              text("base = {}cm, height = {}cm", q.U3fqu11b, q.U3fqu11c))
        .step("A triangle is half of the rectangle with the same base and height.",
              maths("Area = {}", working(1, "½ x {} x {}", q.U3fqu11b, q.U3fqu11c)))
        .answer(inSquareCentimetres(working(2, "{}", 0.5 * q.U3fqu11b * q.U3fqu11c)));
}

Page areaOfTrapezium(const area1& q)
{
    // Adding the parallel sides first matches the step that works out the bracket. Sides of 5 and
    // 8 with a height of 3 give ½ x 13 x 3 = 19.5.
    const int sum = q.U3fqu11f + q.U3fqu11g;
    return pageWithRule("The area of a trapezium", largeFigure(q.trapezium()), maths("Area = ½ × (a + b) × h"))
        .step("$a$ and $b$ are the parallel sides, and $h$ is the height between them. The sloping side is not needed.",
              maths("a = {}, b = {}, h = {}", q.U3fqu11f, q.U3fqu11g, q.U3fqu11e))
        .step("Put the lengths into the formula.",
              maths("Area = {}", working(1, "½ x ({} + {}) x {}", q.U3fqu11f, q.U3fqu11g, q.U3fqu11e)))
        .step("Work out the bracket first.", maths("Area = ½ x {} x {}", sum, q.U3fqu11e))
        .answer(inSquareCentimetres(working(2, "{}", 0.5 * sum * q.U3fqu11e)));
}

Page areaOfParallelogram(const area1& q)
{
    return pageWithRule("The area of a parallelogram", largeFigure(q.parallelogram()), text("Area = base × height"))
        .step("The height is measured at right angles to the base. The sloping side is not needed.",
              text("base = {}cm, height = {}cm", q.U3fqu11i, q.U3fqu11j))
        .step("A parallelogram has the same area as the rectangle with the same base and height.",
              maths("Area = {}", working(1, "{} x {}", q.U3fqu11i, q.U3fqu11j)))
        .answer(inSquareCentimetres(working(2, "{}", q.U3fqu11i * q.U3fqu11j)));
}

Page areaOfSquare(const area1& q)
{
    return pageWithRule("The area of a square", largeFigure(q.square()), text("Area = side × side"))
        .step("All four sides of a square are equal.", text("side = {}cm", q.U3fqu11k))
        .step(text("It holds {} rows of {} small squares, each of area 1cm^2.", q.U3fqu11k, q.U3fqu11k),
              maths("Area = {}", working(1, "{} x {}", q.U3fqu11k, q.U3fqu11k)))
        .answer(inSquareCentimetres(working(2, "{}", q.U3fqu11k * q.U3fqu11k)));
}

// The label of a side that the question leaves to be found.
struct FoundSide {
    // The index of the side in the shape's list of labels, counted from 0.
    int side;
    // Handed to lengthLabel() to number the label; it has no effect on the sum.
    int labelNumber;
    int length;
};

// The shape comes by value, so its labels can be replaced without changing the caller's copy. The
// found sides alter only the drawing, while the total and the written sum come from the last list.
// A caller must therefore give every side there, repeated sides included, and keep the two lists
// in agreement.
Page perimeterOf(const char* name, MeasuredPolygon shape, const std::vector<FoundSide>& found, const char* why,
                 const std::vector<int>& sides)
{
    // Using at() means that a side number outside the list of labels throws an exception instead
    // of writing past its end.
    for (const auto& [side, labelNumber, length] : found)
        shape.labels.at(side) = lengthLabel(labelNumber, length).inked(Ink::Accent);
    // The same list supplies the printed sum and its total, so they cannot disagree: 5, 6, 5 and
    // 12 print as 5 + 6 + 5 + 12 = 28.
    const int total = std::accumulate(sides.begin(), sides.end(), 0);
    return pageWithRule(fmt::format("The perimeter of {}", name), largeFigure(shape),
                        text("Perimeter = sum of all the sides"))
        .step(text("{} So every side can be labelled.", why))
        .step("The perimeter is the distance all the way round, so add every side.",
              working(1, "Total perimeter = {} = {}cm", fmt::format("{}", fmt::join(sides, " + ")), total))
        .answer(inCentimetres(total));
}

Page perimeterOfTriangle(const perimeter4& q)
{
    // Sides 1 and 2 get new labels, and side 0 keeps the one that the question's figure gives it.
    const int side = q.U3fqu11b;
    return perimeterOf("an equilateral triangle", q.triangle(), {{1, 3, side}, {2, 4, side}},
                       "The dashes show that all three sides are equal.", {side, side, side});
}

Page perimeterOfTrapezium(const perimeter4& q)
{
    // Only one sloping side is filled in, but its length stands twice in the sum, once for each
    // slope.
    return perimeterOf("an isosceles trapezium", q.trapezium(), {{1, 5, q.U3fqu11d}},
                       "The dashes show that the two sloping sides are equal.",
                       {q.U3fqu11d, q.U3fqu11f, q.U3fqu11d, q.U3fqu11g});
}

Page perimeterOfParallelogram(const perimeter4& q)
{
    // Each of the two lengths fills in one side and is counted twice: 8 and 5 give 8 + 5 + 8 + 5 =
    // 26.
    return perimeterOf("a parallelogram", q.parallelogram(), {{1, 9, q.U3fqu11h}, {2, 11, q.U3fqu11j}},
                       "Opposite sides of a parallelogram are equal.",
                       {q.U3fqu11h, q.U3fqu11j, q.U3fqu11h, q.U3fqu11j});
}

Page perimeterOfSquare(const perimeter4& q)
{
    const int side = q.U3fqu11k;
    return perimeterOf("a square", q.square(), {{1, 12, side}, {2, 13, side}, {3, 14, side}},
                       "All four sides of a square are equal.", {side, side, side, side});
}

} // namespace

REGISTER_PAGE(18, areaOfTriangle);
REGISTER_PAGE(19, areaOfTrapezium);
REGISTER_PAGE(20, areaOfParallelogram);
REGISTER_PAGE(21, areaOfSquare);
REGISTER_PAGE(237, perimeterOfTriangle);
REGISTER_PAGE(238, perimeterOfTrapezium);
REGISTER_PAGE(239, perimeterOfParallelogram);
REGISTER_PAGE(240, perimeterOfSquare);

} // namespace mp
