/*
 * Asks for the sides and interior angle of a regular polygon from its angle sum, then for the
 * sides of a second one from its rounded interior angle.
 */
#include "questions/geometry_a/polygons2.h"

#include "maths/rounding.h"

namespace mp {

void polygons2::setupquestion()
{
    // The second sentence speaks of a different polygon, so equal side counts are drawn again.
    do {
        U3fqu11a = randomInRange({5, 15});
        U3fqu11b = randomInRange({5, 15});
    } while (U3fqu11a == U3fqu11b);

    names = {.box = "U3fqu11ansbox", .shown = "U3fqu11ans"};
    say(text("The interior angle sum of a regular polygon is {}.", interiorAngleSum(U3fqu11a)).named("question1"));
    ask(text("How many sides does it have?"), digitsPointAndMinus).equals(U3fqu11a).page(243);
    ask(text("What is one of its interior angles, in degrees?"), digitsPointAndMinus)
        .hint(text("Give your answer to 2 decimal places."))
        .equals(roundHalfUp(regularInteriorAngle(U3fqu11a), 2))
        .page(244);
    // One decimal place still tells the counts from 5 to 15 apart: 14 sides give 154.3 and 15 give
    // 156.0.
    say(text("In a different regular polygon, an interior angle is {}, to 1 decimal place.", givenAngle())
            .named("question2"));
    ask(text("How many sides does this polygon have?"), digitsPointAndMinus).equals(U3fqu11b).page(245);
}

REGISTER_QUESTION(polygons2);

} // namespace mp
