/*
 * Sets two problems side by side: the hypotenuse from two shorter sides, then a shorter side from
 * the hypotenuse and the other one. U3qu14b serves both triangles, as the opposite side in the
 * first and the adjacent side in the second.
 */
#include "questions/geometry_a/pythagoras1.h"

namespace mp {

RightTriangle pythagoras1::first() const
{
    // The slope follows from the known sides: 6 opposite and 8 adjacent give about 36.9 degrees.
    // The hypotenuse is left unset because it is the answer.
    return {.corners = {text("A'"), text("B'"), text("C'")},
            .slope = toDegrees(std::atan2(U3qu14b, U3qu14c)),
            .opposite = inCentimetres(U3qu14b, "pyno1"),
            .adjacent = inCentimetres(U3qu14c, "pyno2")};
}

RightTriangle pythagoras1::second(const std::string& ending) const
{
    // The factor 1.0 avoids integer division, which would turn 6 / 12 into 0 and the slope into 90
    // degrees instead of 60.
    return {.corners = {text("A'"), text("B'"), text("C'")},
            .slope = toDegrees(std::acos(1.0 * U3qu14b / U3qu14d)),
            .adjacent = inCentimetres(U3qu14b, "pyno2" + ending),
            .hypotenuse = inCentimetres(U3qu14d, "pyno3" + ending)};
}

void pythagoras1::setupquestion()
{
    U3qu14b = randomInRange({4, 10});
    U3qu14c = randomInRange({4, 10});
    // Starting above the largest U3qu14b keeps the acos ratio below 1 and the number under the
    // square root positive, at least 121 - 100 = 21.
    U3qu14d = randomInRange({11, 20});

    askSideBySide({.prompt = text("Calculate the length of the line A'C':").named("pythagqu1"),
                   .figure = first().figure(),
                   .unknown = text("A'C'"),
                   .unit = " cm",
                   .box = "pythaginput1",
                   .shown = "U3hqu14ans1",
                   .value = std::hypot(U3qu14b, U3qu14c),
                   .page = 274},
                  {.prompt = text("Calculate the length of the line A'B':").named("pythagqu1b"),
                   .figure = second("b").figure(),
                   .unknown = text("A'B'"),
                   .unit = " cm",
                   .box = "pythaginput1b",
                   .shown = "U3hqu14ans1b",
                   .value = std::sqrt(U3qu14d * U3qu14d - U3qu14b * U3qu14b),
                   .page = 275});
}

REGISTER_QUESTION(pythagoras1);

} // namespace mp
