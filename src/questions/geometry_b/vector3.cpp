/*
 * Draws four components, then asks for a parallel to each of two column vectors. Both parts go
 * through one lambda, so marking and the shown answer start from the same two numbers.
 */
#include "questions/geometry_b/vector3.h"

#include "sheet/stem.h"

namespace mp {

Node vector3::givenVector(int part) const
{
    const Stem given{"vectno"};
    return part == 1 ? columnVector(given(1, U3qu9b), given(2, U3qu9c))
                     : columnVector(given(3, -U3qu9d), given(4, U3qu9e));
}

void vector3::setupquestion()
{
    for (int* drawn : {&U3qu9e, &U3qu9b, &U3qu9c, &U3qu9d})
        *drawn = randomInRange({1, 9});
    say(text("Write a vector that is parallel to each of these vectors. It must not be the vector itself, nor the "
             "zero vector."));
    const auto askFor = [this](int part, int top, int bottom) -> Part& {
        Part& asking =
            ask(maths("{} is parallel to {}", vectorBoxes(), givenVector(part))).equalsParallelVector(top, bottom);
        // Twice the given vector is parallel yet neither the vector itself nor zero: (3, 4) gives
        // (6, 8).
        return showsComponents(asking, 2 * top, 2 * bottom);
    };
    askFor(1, U3qu9b, U3qu9c).page(449);
    askFor(2, -U3qu9d, U3qu9e).page(450);
}

REGISTER_QUESTION(vector3);

} // namespace mp
