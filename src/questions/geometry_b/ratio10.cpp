/*
 * Sets a question on two similar shapes: the scale factor first, then the length marked x on the
 * small one. setupquestion draws the lengths, the factor and the kind of shape, and ratioshapes
 * and both answers read those same fields, so the drawing of values has to come before the picture
 * is built.
 */
#include "questions/geometry_b/ratio10.h"

#include "questions/geometry_b/measured_shapes.h"

namespace mp {
namespace {

// A rectangle, a right-angled triangle or a parallelogram. The lengths are those of its base and its last side.
std::vector<Point> cornersOf(int drawing, double base, double side)
{
    if (drawing == 1)
        return rectangleCorners(base, side);
    if (drawing == 2)
        return {{0, 0}, {base, 0}, {0, side}};
    // Two equal parallel sides make the trapezium a parallelogram, whose last side leans at 65
    // degrees.
    const Point slope = polar(side, 65);
    return trapeziumCorners(base, base, slope.y, slope.x);
}

} // namespace

Node ratio10::ratioshapes(Node between) const
{
    const std::vector<Point> corners = cornersOf(U3fqu6d, softened(U3fqu6a), softened(U3fqu6c));
    const auto shape = [&](double scale, const Node& base, const Node& side) -> Node {
        std::vector<Node> labels(corners.size());
        // Only the first and last sides are labelled; the labels between stay empty.
        labels.front() = base;
        labels.back() = side;
        return MeasuredPolygon{corners, labels}.figure(300 * scale, 195 * scale);
    };
    // With lengths 4 and 6 and U3fqu6b at 25, the factor is 2.5: the small shape gets a 120 by 78
    // space, the large one 300 by 195 and the labels 10 and 15.
    const Node small = shape(1 / factor(), Node(U3fqu6a).named("U3fqu6ratio1"), maths("x").inked(Ink::Accent));
    const Node large =
        shape(1, Node(U3fqu6a * factor()).named("U3fqu6ratio3"), Node(U3fqu6c * factor()).named("U3fqu6ratio2"));
    return centred(notToScale(row({small, between, large}, between ? 24 : 70))).named("ratioshapes");
}

void ratio10::setupquestion()
{
    U3fqu6a = randomInRange({3, 9});
    U3fqu6b = randomInRange({21, 35});
    // Equal lengths are drawn again, so that x never just repeats the length already given.
    do
        U3fqu6c = randomInRange({2, 7});
    while (U3fqu6c == U3fqu6a);
    U3fqu6d = randomInRange({1, 3});

    names = {"", "U3fqu6inputbox", "U3fqu6ansbox"};
    say(column({text("These two shapes are similar."), ratioshapes()}, 10));
    ask(text("What is the scale factor from the small shape to the large one?"), digitsPointAndMinus)
        .hint(text("Give a whole number or a decimal."))
        .equals(factor())
        .page(306);
    ask(text("What is the missing length, $x$, of the small shape?"), digitsPointAndMinus).equals(U3fqu6c).page(307);
}

REGISTER_QUESTION(ratio10);

} // namespace mp
