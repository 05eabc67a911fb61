#pragma once

#include "questions/geometry_b/measure_question.h"
#include "questions/geometry_b/measured_shapes.h"

namespace mp {

// The areas of a triangle, a trapezium, a parallelogram and a square.
class area1 : public MeasureQuestion
{
public:
    int U3fqu11b, U3fqu11c; // the triangle's base and height
    int U3fqu11d, U3fqu11e; // one sloping side of the trapezium, and its height
    int U3fqu11f, U3fqu11g; // its parallel sides
    int U3fqu11h;           // the parallelogram's sloping side
    int U3fqu11i, U3fqu11j; // its base and height
    int U3fqu11k;           // the square's side

    MeasuredPolygon triangle() const;
    MeasuredPolygon trapezium() const;
    MeasuredPolygon parallelogram() const;
    MeasuredPolygon square() const;

private:
    void setupquestion() override;
    double shownSlope() const;
};

} // namespace mp
