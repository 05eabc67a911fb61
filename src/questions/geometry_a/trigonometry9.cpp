/*
 * Draws the length of the equal sides and the angle between them, and asks for the area.
 */
#include "questions/geometry_a/trigonometry9.h"

namespace mp {

double trigonometry9::area() const
{
    // Sides of 10 around an angle of 30 give 0.5 * 100 * 0.5 = 25.
    return 0.5 * U3qu17k * U3qu17k * sinDegrees(U3qu17j);
}

IsoscelesTriangle trigonometry9::triangle() const
{
    // The area label is left empty, so figure() writes no area inside the triangle and limits the
    // apex only from below, at 34.
    return {1.0 * U3qu17j, inDegrees(U3qu17j, "trigbno9"), inCentimetres(U3qu17k, "trigbno10")};
}

void trigonometry9::setupquestion()
{
    U3qu17j = randomInRange({30, 89});
    U3qu17k = randomInRange({10, 20});
    askAlone({.prompt = text("Calculate the area of this isosceles triangle:"),
              .figure = triangle().figure({380, 260}),
              .unknown = text("Area"),
              .unit = " cm^2",
              .box = "trigbinput3",
              .shown = "U3hqu17ans3",
              .value = area(),
              .page = 437});
}

REGISTER_QUESTION(trigonometry9);

} // namespace mp
