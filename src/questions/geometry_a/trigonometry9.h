#pragma once

#include "questions/geometry_a/triangles.h"
#include "questions/geometry_a/two_places_question.h"

namespace mp {

// The area of an isosceles triangle, from its equal sides and the angle between them.
class trigonometry9 : public TwoPlacesQuestion
{
public:
    int U3qu17j; // the angle
    int U3qu17k; // each of the equal sides

    double area() const;
    IsoscelesTriangle triangle() const;

private:
    void setupquestion() override;
};

} // namespace mp
