/*
 * Asks for the area of one circle from its diameter and of another from its radius, then for the
 * radius of a third from its area.
 */
#include "questions/geometry_b/circle_question.h"

namespace mp {

// The area of a circle, and the radius back from an area.
class area2 : public CircleQuestion
{
    void setupquestion() override
    {
        U3fqu11k = randomInRange({2, 10});
        U3fqu11j = randomInRange({2, 10});
        // Radius 5 gives about 78.54 and is drawn again; 6 gives about 113.10, so the third radius
        // is from 6 to 10.
        do
            U3fqu11i = randomInRange({2, 10});
        while (pi * U3fqu11i * U3fqu11i < 100);

        const Node prompt = text("Find the area of the circle.");
        sayInColumns(2);
        // U3fqu11k is a diameter, hence the division by 4: 10 gives 25 * pi, about 78.54.
        toTwoPlaces(askArea(prompt), pi * U3fqu11k * U3fqu11k / 4).figure(firstCircle()).page(22);
        toTwoPlaces(askArea(prompt), pi * U3fqu11j * U3fqu11j).figure(secondCircle()).page(23);
        askThirdRadius(text("A different circle has an area of {}cm^2 to 2 decimal places.",
                            fixedText(pi * U3fqu11i * U3fqu11i, 2)))
            .page(24);
    }
};

REGISTER_QUESTION(area2);

} // namespace mp
