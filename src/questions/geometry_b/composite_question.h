#pragma once

#include "questions/geometry_b/measure_question.h"
#include "questions/geometry_b/measured_shapes.h"

namespace mp {

// An L shape, and a square with a semicircle on one side.
class CompositeQuestion : public MeasureQuestion
{
public:
    int U3fqu11i, U3fqu11j; // the bottom and the left side of the L
    int U3fqu11k, U3fqu11l; // the upright side of its notch, and its top
    int U3fqu11m;           // the side of the square

    // The sides of the L, in their order round it. The right side and the notch's floor have no label.
    enum Side { Bottom, Right, Floor, Notch, Top, Left };

    MeasuredPolygon lShape() const;
    // The side is labelled value5, unless another number is given.
    Figure squareAndSemicircle(int labelNumber = 5) const;

protected:
    void drawValues();
    // The two figures, at one height so that the boxes under them line up.
    Node firstFigure() const;
    Node secondFigure() const;
};

} // namespace mp
