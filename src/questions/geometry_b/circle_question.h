#pragma once

#include "questions/geometry_b/measure_question.h"

namespace mp {

// Three circles: one given by its diameter, one by its radius, and one whose radius is to be found.
class CircleQuestion : public MeasureQuestion
{
public:
    int U3fqu11k; // the first circle's diameter
    int U3fqu11j; // the second circle's radius
    int U3fqu11i; // the third circle's radius

    Node firstCircle() const;
    Node secondCircle() const;

protected:
    // The third circle is only described, by the sentence given.
    Part& askThirdRadius(Node sentence);
};

// A circle with its radius labelled.
Node circleWithRadius(Node label);

} // namespace mp
