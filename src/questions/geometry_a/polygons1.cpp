/*
 * Draws random angles for a pentagon and a hexagon, keeps those that leave a suitable last angle,
 * and asks for each missing angle in turn.
 */
#include "questions/geometry_a/polygons1.h"

#include "questions/geometry_a/angle_marks.h"

namespace mp {

void polygons1::setupquestion()
{
    // A pentagon's angles add up to 540, so the four given ones must reach 390. The highest draws,
    // 4 × 108 = 432, leave 108.
    do {
        for (int& angle : std::span(U3fqu11).first(4))
            angle = randomInRange({20, 108});
    } while (pentagon().missing() > 150);
    // With an angle of 180 it would have only five corners.
    do {
        // Out of 720, five angles of at most 120 leave at least 120, so only the upper limit needs
        // a test.
        for (int& angle : std::span(U3fqu11).last(5))
            angle = randomInRange({20, 120});
    } while (hexagon().missing() >= 180);

    names = {.box = "U3fqu11ansbox", .shown = "U3fqu11ans"};
    const auto askMissing = [this](const char* name, const PolygonWithMissingAngle& polygon) -> Part& {
        return ask(text("Work out the angle $x$ in this {}.", name), angleEntry("x", box(digitsPointAndMinus)))
            .figure(atLeast({256, 0}, polygon.figure()))
            .equalsRounded(polygon.missing(), 2);
    };
    askMissing("pentagon", pentagon()).page(241);
    askMissing("hexagon", hexagon()).page(242);
}

REGISTER_QUESTION(polygons1);

} // namespace mp
