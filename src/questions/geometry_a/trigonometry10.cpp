/*
 * Draws the area and equal side of two isosceles triangles, and asks for the angle between the
 * equal sides in each. The area is half the side squared times the sine of that angle, so Given
 * finds the angle by arcsine and uses it for both the drawing and the answer.
 */
#include "questions/geometry_a/trigonometry10.h"

namespace mp {

IsoscelesTriangle trigonometry10::Given::triangle(const char* areaName, const char* sideName) const
{
    return {angle(), "y", inCentimetres(side, sideName), text("{}cm^2", Node(area).named(areaName))};
}

void trigonometry10::setupquestion()
{
    // Area 9 with side 4 needs a sine of 18 / 16, so all four are drawn again; area 8 gives
    // exactly 1 and stays, as 90 degrees. The two triangles must also differ in both area and
    // side.
    do {
        for (int* value : {&U3qu17j, &U3qu17k, &U3qu17l, &U3qu17m})
            *value = randomInRange({2, 9});
    } while (first().sine() > 1 || second().sine() > 1 || U3qu17l == U3qu17j || U3qu17m == U3qu17k);

    // An angle and 180 minus it have the same sine, so without the second sentence area 4 and side
    // 4 would fit both 30 and 150.
    const Node prompt = text("Calculate the size of angle $y$ in this isosceles triangle.\nThe angle is not obtuse.");
    constexpr Point size{270, 230};
    askSideBySide({.prompt = prompt,
                   .figure = first().triangle("trigbno11", "trigbno12").figure(size),
                   .unknown = "y",
                   .unit = " °",
                   .box = "trigbinput5",
                   .shown = "U3hqu17ans5",
                   .value = first().angle(),
                   .page = 438},
                  {.prompt = prompt,
                   .figure = second().triangle("trigbno11b", "trigbno12b").figure(size),
                   .unknown = "y",
                   .unit = " °",
                   .box = "trigbinput5b",
                   .shown = "U3hqu17ans5b",
                   .value = second().angle(),
                   .page = 439});
}

REGISTER_QUESTION(trigonometry10);

} // namespace mp
