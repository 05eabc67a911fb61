/*
 * Draws the sides of a cuboid and one of two angle names, then asks for the angle between the long
 * diagonal and the base.
 */
#include "questions/geometry_a/trigonometry3.h"

namespace mp {

// D goes with angle DFH and A with AGE. setupquestion() picks the name by the same test, so the
// two must change together.
LetteredCuboid trigonometry3::solid() const
{
    return {{U3qu16g, "trigno5"}, {U3qu16f, "trigno4"}, {U3qu16h, "trigno6"}, U3qu16b == 1 ? 'D' : 'A'};
}

void trigonometry3::setupquestion()
{
    U3qu16b = randomInRange({1, 2});
    U3qu16f = randomInRange({5, 12});
    U3qu16g = randomInRange({15, 20});
    U3qu16h = randomInRange({5, 12});
    // The height stands over the diagonal of the base: 8 over a base of 15 by 8 gives atan(8 /
    // 17), about 25.2 degrees.
    trig2ans = toDegrees(std::atan(U3qu16f / std::hypot(U3qu16g, U3qu16h)));

    const char* angle = U3qu16b == 1 ? "DFH" : "AGE";
    askAlone({.prompt = text("The solid is a cuboid. {}",
                             text("For the diagram below, calculate angle {}:", angle).named("trigqu2")),
              .figure = solid().figure({420, 260}, LetteredCuboid::Showing::Angle),
              .unknown = text("Angle {}", angle),
              .unit = " °",
              .box = "triginput2",
              .shown = "U3hqu16ans2",
              .value = trig2ans,
              .page = 430});
}

REGISTER_QUESTION(trigonometry3);

} // namespace mp
