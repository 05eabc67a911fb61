/*
 * Asks for two circumferences, one from a diameter and one from a radius, then for the radius
 * behind a stated circumference.
 */
#include "questions/geometry_b/circle_question.h"

namespace mp {

// The circumference of a circle, and the radius back from a circumference.
class perimeter1 : public CircleQuestion
{
    void setupquestion() override
    {
        U3fqu11k = randomInRange({2, 10});
        U3fqu11j = randomInRange({2, 10});
        U3fqu11i = randomInRange({2, 10});

        const Node prompt = text("Find the circumference of the circle.");
        sayInColumns(2);
        toTwoPlaces(askLength(prompt), pi * U3fqu11k).figure(firstCircle()).page(229);
        toTwoPlaces(askLength(prompt), pi * U3fqu11j * 2).figure(secondCircle()).page(230);
        // The sentence is worked out from the answer: a radius of 4 gives 25.13, and dividing that
        // by 2 * pi gives about 3.9996, which rounds back to 4.
        askThirdRadius(text("A different circle has a circumference of {}cm to 2 decimal places.",
                            fixedText(pi * 2 * U3fqu11i, 2)))
            .page(231);
    }
};

REGISTER_QUESTION(perimeter1);

} // namespace mp
