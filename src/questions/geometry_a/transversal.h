#pragma once

#include "sheet/figure.h"

namespace mp {

// Two parallel lines and a line that crosses them.
class Transversal
{
public:
    enum Crossing { Lower, Upper };
    enum Quarter { AboveRight, AboveLeft, BelowLeft, BelowRight };
    // One of the eight angles.
    struct Place {
        Crossing crossing;
        Quarter quarter;
    };

    // The slope is the size of the angles above and to the right of the crossings.
    explicit Transversal(int slope);

    Transversal& given(Place place, Node label);
    Transversal& sought(Place place, Node label);
    // Picks out the arms of two angles, which make the F, Z, C or X that relates them.
    Transversal& linking(Place first, Place second);

    operator Node() const { return figure; }

private:
    Point vertex(Place place) const;
    // The end of the angle's first arm (0) or second arm (1), going anticlockwise.
    Point arm(Place place, int which) const;

    Point rise; // from the lower crossing to the upper
    Figure figure{236, 200};
};

} // namespace mp
