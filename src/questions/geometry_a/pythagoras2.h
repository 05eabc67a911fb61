#pragma once

#include "questions/geometry_a/lettered_cuboid.h"
#include "questions/geometry_a/two_places_question.h"

namespace mp {

// A long diagonal of a cuboid.
class pythagoras2 : public TwoPlacesQuestion
{
public:
    int U3qu14e; // the height
    int U3qu14f; // the width
    int U3qu14g; // the depth
    int U3qu14h; // which diagonal, from 1

    const char* diagonal() const;
    LetteredCuboid solid() const;

private:
    void setupquestion() override;
};

} // namespace mp
