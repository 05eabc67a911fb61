#pragma once

#include "questions/geometry_a/triangles.h"
#include "questions/geometry_a/two_places_question.h"

namespace mp {

// The angle between the equal sides of an isosceles triangle, from its area.
class trigonometry10 : public TwoPlacesQuestion
{
public:
    struct Given {
        int area;
        int side;

        double sine() const { return 2.0 * area / (side * side); }
        double angle() const { return toDegrees(std::asin(sine())); }
        // Takes the names of its labels.
        IsoscelesTriangle triangle(const char* areaName, const char* sideName) const;
    };

    int U3qu17j; // the first area
    int U3qu17k; // its equal sides
    int U3qu17l; // the second area
    int U3qu17m; // its equal sides

    Given first() const { return {U3qu17j, U3qu17k}; }
    Given second() const { return {U3qu17l, U3qu17m}; }

private:
    void setupquestion() override;
};

} // namespace mp
