/*
 * Asks for the perimeters of four shapes whose equal sides are shown by matching dashes.
 * setupquestion picks the lengths before it builds the shapes, because the shape methods read them
 * for their labels and some of their corners. The triangle and the square have fixed proportions,
 * while the trapezium and the parallelogram are built from their lengths.
 */
#include "questions/geometry_b/perimeter4.h"

namespace mp {

MeasuredPolygon perimeter4::triangle() const
{
    // A height of sin 60 on a base of 1 makes all three sides equal.
    return {isoscelesCorners(1, sinDegrees(60)), {lengthLabel(2, U3fqu11b), {}, {}}, {1, 1, 1}};
}

MeasuredPolygon perimeter4::trapezium() const
{
    // Each end slopes in by half the difference of the parallel sides, and Pythagoras gives the
    // height: 9, 4 and a slope of 7 give a lean of 2.5 and a height of about 6.54. The lean is at
    // most 4 and the slope at least 7, so the root is of a positive number.
    const double lean = (U3fqu11g - U3fqu11f) / 2.0;
    return {.corners = trapeziumCorners(U3fqu11g, U3fqu11f, std::sqrt(U3fqu11d * U3fqu11d - lean * lean), lean),
            .labels = {lengthLabel(7, U3fqu11g), {}, lengthLabel(6, U3fqu11f), lengthLabel(4, U3fqu11d)},
            .dashes = {0, 1, 0, 1},
            .arrows = {1, 0, 1}};
}

MeasuredPolygon perimeter4::parallelogram() const
{
    // The 62 degrees affect only the drawing, as the perimeter depends on the two side lengths
    // alone.
    const Point slope = polar(U3fqu11h, 62);
    return {.corners = trapeziumCorners(U3fqu11j, U3fqu11j, slope.y, slope.x),
            .labels = {lengthLabel(10, U3fqu11j), {}, {}, lengthLabel(8, U3fqu11h)},
            .dashes = {2, 1, 2, 1}};
}

MeasuredPolygon perimeter4::square() const
{
    return {rectangleCorners(1, 1), {lengthLabel(11, U3fqu11k), {}, {}, {}}, {1, 1, 1, 1}};
}

void perimeter4::setupquestion()
{
    // The four draws that are thrown away would be further lengths, which could not fit the shapes.
    randomInRange({2, 10});
    U3fqu11b = randomInRange({2, 10});
    randomInRange({2, 10});
    U3fqu11d = randomInRange({7, 10});
    randomInRange({2, 6});
    U3fqu11f = randomInRange({2, 5});
    U3fqu11g = randomInRange({6, 10});
    U3fqu11h = randomInRange({2, 5});
    randomInRange({2, 10});
    U3fqu11j = randomInRange({6, 10});
    U3fqu11k = randomInRange({2, 10});

    const auto askOf = [this](const char* name, const MeasuredPolygon& shape) -> Part& {
        return askLength(text("Find the perimeter of the {}.", name)).figure(shape.oneOfFour());
    };
    sayInColumns(2, text("Sides with matching dashes are equal. The diagrams are not to scale.").inked(Ink::Muted));
    askOf("triangle", triangle()).equalsRounded(3 * U3fqu11b, 2).page(237);
    askOf("trapezium", trapezium()).equalsRounded(2 * U3fqu11d + U3fqu11f + U3fqu11g, 2).page(238);
    askOf("parallelogram", parallelogram()).equalsRounded(2 * U3fqu11h + 2 * U3fqu11j, 2).page(239);
    askOf("square", square()).equals(4 * U3fqu11k).page(240);
}

REGISTER_QUESTION(perimeter4);

} // namespace mp
