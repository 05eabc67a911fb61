#pragma once

#include "questions/geometry_b/measure_question.h"
#include "questions/geometry_b/measured_shapes.h"

namespace mp {

// The perimeters of an equilateral triangle, an isosceles trapezium, a parallelogram and a square.
class perimeter4 : public MeasureQuestion
{
public:
    int U3fqu11b;           // the triangle's side
    int U3fqu11d;           // each sloping side of the trapezium
    int U3fqu11f, U3fqu11g; // its parallel sides
    int U3fqu11h, U3fqu11j; // the parallelogram's shorter and longer sides
    int U3fqu11k;           // the square's side

    // Of each set of equal sides, only one is labelled.
    MeasuredPolygon triangle() const;
    MeasuredPolygon trapezium() const;
    MeasuredPolygon parallelogram() const;
    MeasuredPolygon square() const;

private:
    void setupquestion() override;
};

} // namespace mp
