#include "questions/geometry_a/polygons1.h"

#include "questions/geometry_a/angle_marks.h"

namespace mp
{

void polygons1::setupquestion()
{
    const auto draw = [this](PolygonWithMissingAngle polygon, Range range, int largestMissing) {
        do {
            for (int& angle : polygon.given)
                angle = randomInRange(range);
        } while (polygon.missing() > largestMissing);
        return polygon;
    };
    pentagon = draw({std::vector<int>(4), 1}, {20, 108}, 150);
    // With an angle of 180 it would have only five corners.
    hexagon = draw({std::vector<int>(5), 5}, {20, 120}, 179);

    names = {.box = "U3fqu11ansbox", .shown = "U3fqu11ans"};
    const auto askMissing = [this](const char* name, const PolygonWithMissingAngle& polygon) -> Part& {
        return ask(text("Work out the angle $x$ in this {}.", name), angleEntry("x", box(digitsPointAndMinus)))
            .figure(atLeast({256, 0}, polygon.figure()))
            .equalsRounded(polygon.missing(), 2);
    };
    askMissing("pentagon", pentagon).page(241);
    askMissing("hexagon", hexagon).page(242);
}

REGISTER_QUESTION(polygons1);

} // namespace mp
