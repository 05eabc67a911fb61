#pragma once

#include "questions/geometry_a/two_places_question.h"

namespace mp {

// The distance between two points, as the diameter of a circle.
class pythagoras3 : public TwoPlacesQuestion
{
public:
    struct Diameter {
        Point from; // X
        Point to;   // Y

        // With withSteps, also the right-angled triangle of the steps across and up or down.
        Node figure(bool withSteps = false) const;
    };

    int U3qu14e, U3qu14f; // the first X
    int U3qu14g, U3qu14h; // the first Y
    int U3qu14i, U3qu14j; // the second X
    int U3qu14k, U3qu14l; // the second Y

    Diameter first() const { return {{1.0 * U3qu14e, 1.0 * U3qu14f}, {1.0 * U3qu14g, 1.0 * U3qu14h}}; }
    Diameter second() const { return {{1.0 * U3qu14i, 1.0 * U3qu14j}, {1.0 * U3qu14k, 1.0 * U3qu14l}}; }

private:
    void setupquestion() override;
};

} // namespace mp
