#pragma once

#include "questions/geometry_a/triangles.h"
#include "questions/geometry_a/two_places_question.h"

namespace mp {

// An unknown angle of a right-angled triangle, by the cosine and by the sine.
class trigonometry2 : public TwoPlacesQuestion
{
public:
    int U3qu16i;     // the shorter side that is given
    int U3qu16j;     // the hypotenuse
    double trig3ans; // the angle next to that side
    double trig2ans; // the angle opposite it

    // Each takes the names of its labels.
    RightTriangle first(const char* side, const char* hypotenuse) const;
    RightTriangle second(const char* side, const char* hypotenuse) const;

private:
    void setupquestion() override;
};

} // namespace mp
