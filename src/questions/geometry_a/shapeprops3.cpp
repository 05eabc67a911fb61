/*
 * Asks for the lines of symmetry and the order of rotational symmetry of one random shape, given
 * in words without a drawing.
 */
#include "questions/geometry_a/shapeprops3.h"

namespace mp {

void shapeprops3::setupquestion()
{
    U3fqu1c = randomInRange({1, 4});
    // Both parts read this one entry, so they stay about the same shape. The two answers can
    // differ: a parallelogram has 0 lines but order 2.
    const SymmetricShape& shape = symmetricShape(U3fqu1c);

    say(text("It may help to sketch the shape.").inked(Ink::Muted));
    ask(text("How many lines of symmetry does {} have?", shape.inSentence).named("U3fqu1cquestion"),
        box("U3fqu1ansbox3", digitsPointAndMinus, 3))
        .equals(shape.mirrorLines)
        .shows(Node(shape.mirrorLines).named("U3hqu1ans3"))
        .page(364);
    ask(text("What is the order of rotational symmetry of {}?", shape.inSentence).named("U3fqu1dquestion"),
        box("U3fqu1ansbox4", digitsPointAndMinus, 3))
        .equals(shape.order)
        .shows(Node(shape.order).named("U3hqu1ans4"))
        .page(365);
}

REGISTER_QUESTION(shapeprops3);

} // namespace mp
