/*
 * Sets two right-angled triangles with the same drawn length and angle, one asking for the
 * opposite side and the other for the hypotenuse. setupquestion() draws both values before it
 * calls first() and second(), which read them. It passes no label, so the wanted side carries no
 * value in the figure.
 */
#include "questions/geometry_a/trigonometry1.h"

namespace mp {

// A' is the top and B' the right angle, so A'B' is the side opposite the angle at C'.
RightTriangle trigonometry1::first(Node unknown) const
{
    return {.corners = {text("A'"), text("B'"), text("C'")},
            .slope = 1.0 * U3qu16e,
            .angle = inDegrees(U3qu16e, "trigno3"),
            .opposite = unknown.named("trigno1"),
            .hypotenuse = inCentimetres(U3qu16d, "trigno2")};
}

// The same length is now the opposite side D'E', and the hypotenuse D'F' is wanted.
RightTriangle trigonometry1::second(Node unknown) const
{
    return {.corners = {text("D'"), text("E'"), text("F'")},
            .slope = 1.0 * U3qu16e,
            .angle = inDegrees(U3qu16e, "trigno3b"),
            .opposite = inCentimetres(U3qu16d, "trigno1b"),
            .hypotenuse = unknown.named("trigno2b")};
}

void trigonometry1::setupquestion()
{
    U3qu16d = randomInRange({5, 20});
    U3qu16e = randomInRange({30, 75});
    // A length of 10 and an angle of 30 give 5 here and 20 below. With 30 as the smallest angle,
    // the divisor below is at least about 0.5.
    trig1ans = U3qu16d * sinDegrees(U3qu16e);
    trig2ans = U3qu16d / sinDegrees(U3qu16e);

    askSideBySide({.prompt = text("For the question below, calculate side A'B':").named("trigqu1"),
                   .figure = first().figure(),
                   .unknown = text("A'B'"),
                   .unit = " cm",
                   .box = "triginput1",
                   .shown = "U3hqu16ans1",
                   .value = trig1ans,
                   .page = 426,
                   .filter = digitsAndPoint},
                  {.prompt = text("For the question below, calculate side D'F':").named("trigqu1b"),
                   .figure = second().figure(),
                   .unknown = text("D'F'"),
                   .unit = " cm",
                   .box = "triginput1b",
                   .shown = "U3hqu16ans1b",
                   .value = trig2ans,
                   .page = 427,
                   .filter = digitsAndPoint});
}

REGISTER_QUESTION(trigonometry1);

} // namespace mp
