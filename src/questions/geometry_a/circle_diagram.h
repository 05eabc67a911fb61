#pragma once

#include "sheet/node.h"

namespace mp {

// Numbered as the options of circletheorem are.
enum class CircleTheorem { SameSegment = 1, AngleAtCentre, CyclicQuadrilateral, AlternateSegment, Semicircle };

const char* theoremName(CircleTheorem theorem);

// A circle in which one theorem gives the angle x.
struct CircleDiagram {
    CircleTheorem theorem = CircleTheorem::SameSegment;
    int given = 0;
    int spare = 0; // a further angle of the cyclic quadrilateral, which is not needed

    int x() const;
    // The given angles that are drawn at their own size, and whether every angle of the diagram is.
    int narrowest() const;
    int widest() const;
    bool toScale() const;
    // A worked figure also marks the angle that leads to x.
    Node figure(bool worked = false) const;
};

} // namespace mp
