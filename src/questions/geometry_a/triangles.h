#pragma once

#include "sheet/figure.h"

#include <array>

namespace mp {

// The triangles of trigonometry and Pythagoras. A question and its page draw one from the same description.
// Each takes the shape of its numbers, except that a corner too sharp to hold a label is opened out.

// Labels of a length and of an angle. The name is that of the value alone.
Node inCentimetres(Node value, std::string name);
Node inDegrees(Node value, std::string name);

// A right-angled triangle, its sides called as they are seen from the left corner.
struct RightTriangle {
    std::array<Node, 3> corners; // at the top, the right angle, and the left
    double slope;                // the size of the left angle
    Node angle;
    Node opposite;
    Node adjacent;
    Node hypotenuse;

    // With namedSides, each labelled side is picked out and called by its name.
    Node figure(Point size = {225, 220}, bool namedSides = false) const;
};

// Any triangle ABC, given by the angle at A and the sides b and c that enclose it.
struct LabelledTriangle {
    static constexpr double sharpest = 18; // A is never drawn smaller

    double angle;
    double b;
    double c;
    std::array<Node, 3> angles; // at A, B and C
    std::array<Node, 3> sides;  // opposite them

    // With lettered, the corners and the labelled sides carry the letters of the sine and cosine rules.
    Node figure(Point size, bool lettered = false) const;
};

// A triangle standing on its base, with two equal sides.
struct IsoscelesTriangle {
    double apex; // the size of the angle between them
    Node angle;
    Node side;
    Node area;

    Node figure(Point size) const;
};

} // namespace mp
