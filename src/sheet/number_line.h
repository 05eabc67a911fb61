#pragma once

#include "sheet/figure.h"

namespace mp {

// Where an inequality stops: at a value that it includes (a full dot) or leaves out (a hollow one).
struct Bound {
    double value = 0;
    bool included = false;
};

// A number line with a number at every whole tick, and the stretches of inequalities drawn just above it.
class NumberLine
{
public:
    NumberLine(int low, int high, double pixelsPerUnit = 42);

    // From the bound to the end of the line, rightwards or leftwards, ending in an arrowhead.
    NumberLine& ray(Bound from, bool rightwards);
    NumberLine& segment(Bound from, Bound to);

    // Where the value lies along the line, in the figure's own coordinates.
    double at(double value) const { return (value - low) * pixelsPerUnit; }

    operator Node() const;

private:
    void drawDot(Bound bound);

    int low;
    int high;
    double pixelsPerUnit;
    Figure drawing;
};

} // namespace mp
