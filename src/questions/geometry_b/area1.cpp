/*
 * Draws lengths for four shapes and asks for the area of each, in two columns. The shape methods
 * build outlines and labels from the members, so setupquestion() draws those first. All outlines
 * but the square's use softened lengths, while the labels carry the real numbers. The sloping
 * sides are labelled too, though the areas do not use them.
 */
#include "questions/geometry_b/area1.h"

#include "maths/rounding.h"

namespace mp {

double area1::shownSlope() const
{
    // Half the base and the height enclose a right angle, with the slope as hypotenuse. Dividing
    // by 2.0 keeps the half of an odd base.
    return truncated(std::hypot(U3fqu11b / 2.0, U3fqu11c), 1);
}

MeasuredPolygon area1::triangle() const
{
    return {.corners = isoscelesCorners(softened(U3fqu11b), softened(U3fqu11c)),
            .labels = {lengthLabel(2, U3fqu11b), {}, lengthLabel(1, shownSlope())},
            .dashes = {0, 1, 1},
            .height = lengthLabel(3, U3fqu11c)};
}

// With every length softened, Pythagoras makes the lean the softened difference of the slope and the height.
MeasuredPolygon area1::trapezium() const
{
    return {.corners = trapeziumCorners(softened(U3fqu11g), softened(U3fqu11f), softened(U3fqu11e),
                                        softened(U3fqu11d - U3fqu11e)),
            .labels = {lengthLabel(7, U3fqu11g), {}, lengthLabel(6, U3fqu11f), lengthLabel(4, U3fqu11d)},
            .arrows = {1, 0, 1},
            .height = lengthLabel(5, U3fqu11e)};
}

MeasuredPolygon area1::parallelogram() const
{
    // Both parallel sides get this one length, which makes the trapezium a parallelogram.
    const double base = softened(U3fqu11i);
    return {.corners = trapeziumCorners(base, base, softened(U3fqu11j), softened(U3fqu11h - U3fqu11j)),
            .labels = {lengthLabel(9, U3fqu11i), {}, {}, lengthLabel(8, U3fqu11h)},
            .arrows = {1, 2, 1, 2},
            .height = lengthLabel(10, U3fqu11j)};
}

MeasuredPolygon area1::square() const
{
    // The outline is the same for every side length; only the label changes.
    return {rectangleCorners(1, 1), {lengthLabel(11, U3fqu11k)}, {1, 1, 1, 1}};
}

void area1::setupquestion()
{
    // Base 2 and height 10 give a slope of about 10.05, cut to 10.0, which is no longer than the
    // height, so both are drawn again.
    do {
        U3fqu11b = randomInRange({2, 10});
        U3fqu11c = randomInRange({2, 10});
    } while (shownSlope() <= U3fqu11c);
    // At least 7 against at most 6 for the height keeps the lean's difference positive without
    // drawing again.
    U3fqu11d = randomInRange({7, 10});
    U3fqu11e = randomInRange({2, 6});
    U3fqu11f = randomInRange({2, 5});
    U3fqu11g = randomInRange({6, 10});
    do {
        U3fqu11h = randomInRange({2, 10});
        U3fqu11i = randomInRange({2, 10});
        U3fqu11j = randomInRange({2, 10});
    } while (U3fqu11h <= U3fqu11j);
    U3fqu11k = randomInRange({2, 10});

    // The return type is a reference, so the calls chained below act on the part itself and not on
    // a copy.
    const auto askOf = [this](const char* name, const MeasuredPolygon& shape) -> Part& {
        return askArea(text("Find the area of the {}.", name)).figure(shape.oneOfFour());
    };
    sayInColumns(2, text("The diagrams are not to scale.").inked(Ink::Muted));
    askOf("triangle", triangle()).equalsRounded(0.5 * U3fqu11b * U3fqu11c, 2).page(18);
    askOf("trapezium", trapezium()).equalsRounded(0.5 * (U3fqu11f + U3fqu11g) * U3fqu11e, 2).page(19);
    askOf("parallelogram", parallelogram()).equalsRounded(U3fqu11i * U3fqu11j, 2).page(20);
    askOf("square", square()).equals(U3fqu11k * U3fqu11k).page(21);
}

REGISTER_QUESTION(area1);

} // namespace mp
