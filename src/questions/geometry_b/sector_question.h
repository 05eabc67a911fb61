#pragma once

#include "questions/geometry_b/measure_question.h"
#include "sheet/figure.h"

namespace mp {

// A semicircle, a quarter circle and a sector.
class SectorQuestion : public MeasureQuestion
{
public:
    int U3fqu11i; // the semicircle's diameter
    int U3fqu11j; // the quarter circle's radius
    int U3fqu11k; // the sector's radius
    int U3fqu11l; // a tenth of its angle

    int angle() const { return 10 * U3fqu11l; }

    // The pen is that of the arc.
    Figure semicircle(Pen arc = outlinePen) const;
    Figure quarterCircle(Pen arc = outlinePen) const;
    Figure sector() const;

protected:
    void drawValues();
    // In a space of one width for all three, so that the words beside them line up.
    static Node lined(const Figure& figure);
};

} // namespace mp
