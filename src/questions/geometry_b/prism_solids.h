#pragma once

#include "questions/geometry_b/solid_question.h"

namespace mp {

// A cuboid, a prism on an isosceles triangle and a cylinder, as both the volume and the surface area questions draw
// them.
class PrismSolids : public SolidQuestion
{
public:
    int U3fqu13a, U3fqu13b, U3fqu13c; // the cuboid's height, width and depth
    int U3fqu13d;                     // which triangle the prism stands on, 1 to 3
    int U3fqu13g;                     // the prism's length
    int U3fqu13h, U3fqu13i;           // the cylinder's diameter and height

    // The triangle's height, base and each sloping side: a half base, the height and a slope make a Pythagorean triple.
    int triangleHeight() const;
    int triangleBase() const;
    int triangleSlope() const;

    // With its faces lettered, the solids show which pairs of faces a page speaks of.
    Figure cuboidFigure(bool lettered = false) const;
    Figure prismFigure(bool lettered = false) const;
    Figure cylinderFigure(bool lettered = false) const;

protected:
    void drawValues();
};

} // namespace mp
