/*
 * Builds the pages on the area and perimeter of two compound shapes, an L-shape and a square with
 * a semicircle. For the L-shape, the missing sides come first by subtraction and are written on
 * the figure in the accent colour, and the steps then use them. For the curved shape, the straight
 * and curved parts are worked apart and added, with rounding left to the answer line.
 */
#include "questions/geometry_b/composite_question.h"
#include "sheet/stem.h"
#include "worked/geometry_b/measure_steps.h"

namespace mp {
namespace {

using enum CompositeQuestion::Side;

// Both L-shape pages draw at this size, so the figure looks the same on each.
constexpr Point lShapeSize{260, 210};

Page areaOfLShape(const CompositeQuestion& q)
{
    // Width and height belong to rectangle A, and B is the full-height strip on the left. For a
    // bottom of 10, a left side of 9, a notch of 5 and a top of 4, A is 6 x 4 = 24 and B is 9 x 4
    // = 36, 60 in all. The notch must be shorter than the left side and the top shorter than the
    // bottom, or a length drops to zero or below.
    const int width = q.U3fqu11i - q.U3fqu11l;
    const int height = q.U3fqu11j - q.U3fqu11k;
    const int tall = q.U3fqu11j * q.U3fqu11l;

    // The side labels are numbered with a stem of their own, as the lines of working count from 1
    // too.
    const Stem value{"value"};
    MeasuredPolygon shape = q.lShape();
    shape.labels[Floor] = inCentimetres(value(1, width)).inked(Ink::Accent);
    shape.labels[Right] = inCentimetres(value(2, height)).inked(Ink::Accent);
    shape.labels[Left] = inCentimetres(value(3, q.U3fqu11j));
    shape.labels[Top] = inCentimetres(value(4, q.U3fqu11l));
    shape.labels[Bottom] = inCentimetres(q.U3fqu11i);
    shape.labels[Notch] = inCentimetres(q.U3fqu11k);

    // The cut drops straight down from the inner corner to the base, which has to lie at height 0
    // for the dashed line to meet it.
    const Point inner = shape.corners[Notch];
    const Point foot{inner.x, 0};
    Figure figure = shape.figure(lShapeSize.x, lShapeSize.y);
    figure.line({inner, foot}, hiddenPen);
    // The midpoint of a rectangle's diagonal is its centre, so each letter is placed from the foot
    // of the cut and the corner opposite. A is moved slightly to the left of its centre.
    figure.label(midpoint(foot, shape.corners[Floor]) - Point{0.8, 0}, text("*A*"));
    figure.label(midpoint(foot, shape.corners[Left]), text("*B*"));

    return pageWithRule("Splitting a shape into rectangles", notToScale(figure), text("Area = A + B"))
        .step("Split the shape, and subtract to find the sides of rectangle A.",
              maths("{} - {} = {} and {} - {} = {}", q.U3fqu11i, q.U3fqu11l, width, q.U3fqu11j, q.U3fqu11k, height))
        .step("Multiply them for the area of A.",
              maths("{} = {}", working(1, "{} x {}", width, height), working(2, "{}", width * height)))
        .step("Do the same for rectangle B.",
              maths("{} = {}", working(3, "{} x {}", q.U3fqu11j, q.U3fqu11l), working(4, "{}", tall)))
        .step("Add the two areas.", maths("{} + {} = {}", width * height, tall, width * height + tall))
        .answer(inSquareCentimetres(working(5, "{}", width * height + tall)));
}

Page areaOfSquareAndSemicircle(const CompositeQuestion& q)
{
    const int side = q.U3fqu11m;
    // Half of π x (side ÷ 2)^2 is π x side^2 ÷ 8. A side of 6 gives 14.137 for the semicircle and
    // 36 for the square, so 50.14 in all. The sum uses the uncut half, so cutting digits for
    // display does not alter the answer.
    const double half = pi * side * side / 8;
    const double area = side * side + half;
    return pageWithRule("Adding a square and a semicircle", notToScale(q.squareAndSemicircle(1)),
                        text("Area = square + semicircle"))
        .step("Find the area of the square.",
              maths("{} = {}", working(1, "{} x {}", side, side), working(2, "{}", side * side)))
        .step("The semicircle's radius is half of the square's side. Find the area of a whole circle, and halve it.",
              maths("{}\n= {}", working(3, "π x ({} ÷ 2) x ({} ÷ 2) ÷ 2", side, side),
                    working(4, "{}", cutText(half, 8))))
        .step("Add the two areas.",
              maths("{} + {} = {}", side * side, cutText(half, 8), working(5, "{}", cutText(area, 8))))
        .answer(inSquareCentimetres(working(6, "{}", fixedText(area, 2))), twoPlacesLabel);
}

Page perimeterOfLShape(const CompositeQuestion& q)
{
    const int floor = q.U3fqu11i - q.U3fqu11l;
    const int right = q.U3fqu11j - q.U3fqu11k;
    // The two found sides make up what the notch takes away, so the perimeter equals that of the
    // surrounding rectangle. With the lengths 10, 9, 5 and 4 it is 2 x 19 = 38, the same as the
    // written sum 10 + 4 + 6 + 5 + 4 + 9.
    const int perimeter = 2 * (q.U3fqu11i + q.U3fqu11j);
    MeasuredPolygon shape = q.lShape();
    shape.labels[Right] = lengthLabel(5, right).inked(Ink::Accent);
    shape.labels[Floor] = lengthLabel(6, floor).inked(Ink::Accent);
    return pageWithRule("Finding the missing sides of a perimeter",
                        notToScale(shape.figure(lShapeSize.x, lShapeSize.y)), text("Perimeter = sum of all six sides"))
        .step("The two upright sides on the right add up to the left side.",
              working(1, "{} - {} = {}", q.U3fqu11j, q.U3fqu11k, right))
        .step("The top and the step add up to the bottom.", working(2, "{} - {} = {}", q.U3fqu11i, q.U3fqu11l, floor))
        .step("Start at the bottom, and add every side on the way round.",
              working(3, "Perimeter = {} + {} + {} + {} + {} + {} = {}", q.U3fqu11i, right, floor, q.U3fqu11k,
                      q.U3fqu11l, q.U3fqu11j, perimeter))
        .answer(inCentimetres(perimeter));
}

Page perimeterOfSquareAndSemicircle(const CompositeQuestion& q)
{
    const int side = q.U3fqu11m;
    // Half of π x diameter, where the diameter is the side of the square. A side of 6 gives an arc
    // of 9.425, and with three sides of 6 the perimeter is 27.42.
    const double arc = pi * side / 2;
    return pageWithRule("A perimeter with a curved side", notToScale(q.squareAndSemicircle()),
                        text("Perimeter = three sides + arc"))
        .step("Only three sides of the square are on the outside. The dashed one does not count.",
              working(1, "{} x 3 = {}", side, 3 * side))
        .step(text("The arc is half of the circumference of a circle of diameter {}cm.", side),
              column({working(2, "Arc length = (π x {}) ÷ 2", side), working(3, "Arc length = {}", cutText(arc, 8))}))
        .step("Add the arc to the three sides.", working(4, "Perimeter = {}", cutText(3 * side + arc, 8)))
        .answer(inCentimetres(working(5, "Perimeter = {}", fixedText(3 * side + arc, 2))), twoPlacesLabel);
}

} // namespace

REGISTER_PAGE(28, areaOfLShape);
REGISTER_PAGE(29, areaOfSquareAndSemicircle);
REGISTER_PAGE(235, perimeterOfLShape);
REGISTER_PAGE(236, perimeterOfSquareAndSemicircle);

} // namespace mp
