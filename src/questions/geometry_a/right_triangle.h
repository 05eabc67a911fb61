#pragma once

#include "sheet/figure.h"

#include <array>

namespace mp
{

// A right-angled triangle with one angle marked. A question and its page draw it from the same description.
struct RightTriangle {
    std::array<const char*, 3> corners; // at the top, the right angle, and the marked angle
    Node angle;
    Node opposite;
    Node adjacent;
    Node hypotenuse;

    // With namedSides, each labelled side is picked out and called by its name.
    Node figure(bool namedSides = false) const;
};

} // namespace mp
