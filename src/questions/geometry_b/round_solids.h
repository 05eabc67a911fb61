#pragma once

#include "questions/geometry_b/solid_question.h"

namespace mp {

// A cone and a sphere, as both the volume and the surface area questions draw them, and the volume question's pyramid.
class RoundSolids : public SolidQuestion
{
public:
    int U3qu6c; // the cone's slant height, which the surface area uses
    int U3qu6d; // its base diameter
    int U3qu6e; // its perpendicular height, which the volume uses
    int U3qu6f; // the radius of the sphere
    int U3qu6g; // the pyramid's base area
    int U3qu6h; // and its height

    // The third length of the cone, which the answer does not use, follows from the other two by Pythagoras.
    double slantByPythagoras() const;
    double heightByPythagoras() const;

    // The cone is labelled with its slant height and its perpendicular height, as the question uses them.
    Figure coneFigure(double slant, double height) const;
    Figure sphereFigure() const;
    Figure pyramidFigure() const;

protected:
    // The pyramid's values are drawn only where it is asked about.
    void drawValues(bool withPyramid);
};

} // namespace mp
