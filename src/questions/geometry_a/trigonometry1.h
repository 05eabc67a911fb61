#pragma once

#include "questions/geometry_a/triangles.h"
#include "questions/geometry_a/two_places_question.h"

namespace mp {

// An unknown side of a right-angled triangle, by the sine.
class trigonometry1 : public TwoPlacesQuestion
{
public:
    int U3qu16d;     // the given length
    int U3qu16e;     // the given angle
    double trig1ans; // the opposite side, when the hypotenuse is given
    double trig2ans; // the hypotenuse, when the opposite side is given

    // Each takes the label of the side that is asked for.
    RightTriangle first(Node unknown = {}) const;
    RightTriangle second(Node unknown = {}) const;

private:
    void setupquestion() override;
};

} // namespace mp
