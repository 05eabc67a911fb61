/*
 * Draws a shorter side and a hypotenuse, and uses the pair in two right-angled triangles: the side
 * is next to the unknown angle in the first and opposite it in the second. The answers are also
 * the slopes of the drawings, so setupquestion() works them out before it calls first() and
 * second().
 */
#include "questions/geometry_a/trigonometry2.h"

namespace mp {

// The corners run top, right angle, left, so the unknown A' is at the left, where the slope is
// measured.
RightTriangle trigonometry2::first(const char* side, const char* hypotenuse) const
{
    return {.corners = {text("C'"), text("B'"), text("A'")},
            .slope = trig3ans,
            .angle = text("?").named("trigno3"),
            .adjacent = inCentimetres(U3qu16i, side),
            .hypotenuse = inCentimetres(U3qu16j, hypotenuse)};
}

RightTriangle trigonometry2::second(const char* side, const char* hypotenuse) const
{
    return {.corners = {text("D'"), text("E'"), text("F'")},
            .slope = trig2ans,
            .angle = text("?").named("trigno3b"),
            .opposite = inCentimetres(U3qu16i, side),
            .hypotenuse = inCentimetres(U3qu16j, hypotenuse)};
}

void trigonometry2::setupquestion()
{
    U3qu16i = randomInRange({5, 12});
    U3qu16j = randomInRange({13, 20});
    // The side is at most 12 and the hypotenuse at least 13, so the ratio stays below 1; the
    // factor 1.0 keeps whole-number division from cutting it to 0. With 10 and 20 it is 0.5, and
    // the angles are 60 and 30.
    const double ratio = 1.0 * U3qu16i / U3qu16j;
    trig3ans = toDegrees(std::acos(ratio));
    trig2ans = toDegrees(std::asin(ratio));

    askSideBySide({.prompt = text("For the question below, calculate angle A':").named("trigqu3"),
                   .figure = first("trigno7", "trigno8").figure(),
                   .unknown = text("A'"),
                   .unit = " °",
                   .box = "triginput3",
                   .shown = "U3hqu16ans3",
                   .value = trig3ans,
                   .page = 428},
                  {.prompt = text("For the question below, calculate angle F':").named("trigqu3b"),
                   .figure = second("trigno7b", "trigno8b").figure(),
                   .unknown = text("F'"),
                   .unit = " °",
                   .box = "triginput3b",
                   .shown = "U3hqu16ans3b",
                   .value = trig2ans,
                   .page = 429});
}

REGISTER_QUESTION(trigonometry2);

} // namespace mp
