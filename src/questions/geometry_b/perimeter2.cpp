/*
 * Asks for two arcs alone and then for a whole outline, from lengths that drawValues sets first.
 */
#include "questions/geometry_b/sector_question.h"

namespace mp {

// Two arc lengths, and the perimeter of a sector.
class perimeter2 : public SectorQuestion
{
    void setupquestion() override
    {
        drawValues();
        const auto askOf = [this](const char* prompt, const Figure& shape, double length) -> Part& {
            return toTwoPlaces(askLength(text(prompt)), length).figure(lined(shape));
        };
        askOf("Find the length of the *arc only* of this semicircle.", semicircle(pickedPen), pi * U3fqu11i / 2)
            .page(232);
        // A quarter of 2 * pi * radius is pi * radius / 2. The semicircle's formula looks the same
        // only because its length is a diameter.
        askOf("Find the length of the *arc only* of this quarter circle.", quarterCircle(pickedPen), pi * U3fqu11j / 2)
            .page(233);
        // The two straight edges are radii, so twice U3fqu11k is added to the arc.
        askOf("Find the *whole perimeter* of this sector.", sector(), 2 * pi * U3fqu11k * angle() / 360 + 2 * U3fqu11k)
            .page(234);
    }
};

REGISTER_QUESTION(perimeter2);

} // namespace mp
