#pragma once

#include "questions/geometry_a/triangles.h"
#include "questions/geometry_a/two_places_question.h"

namespace mp {

// The hypotenuse of one right-angled triangle, and a shorter side of another.
class pythagoras1 : public TwoPlacesQuestion
{
public:
    int U3qu14b; // a shorter side of both triangles
    int U3qu14c; // the other shorter side of the first
    int U3qu14d; // the hypotenuse of the second

    RightTriangle first() const;
    // Takes the ending of its labels' names.
    RightTriangle second(const std::string& ending) const;

private:
    void setupquestion() override;
};

} // namespace mp
