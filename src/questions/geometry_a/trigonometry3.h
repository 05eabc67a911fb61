#pragma once

#include "questions/geometry_a/lettered_cuboid.h"
#include "questions/geometry_a/two_places_question.h"

namespace mp {

// The angle between a long diagonal of a cuboid and its base.
class trigonometry3 : public TwoPlacesQuestion
{
public:
    int U3qu16b;     // 1 for angle DFH, 2 for angle AGE
    int U3qu16f;     // the height
    int U3qu16g;     // the longer side of the base
    int U3qu16h;     // its shorter side
    double trig2ans; // the angle

    LetteredCuboid solid() const;

private:
    void setupquestion() override;
};

} // namespace mp
