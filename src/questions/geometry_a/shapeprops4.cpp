/*
 * Draws a random solid and asks for its vertices, edges and faces, with the answers taken from the
 * same table entry.
 */
#include "questions/geometry_a/shapeprops4.h"

namespace mp {

void shapeprops4::setupquestion()
{
    // The cast needs the solids of CountedSolid to have the values 1 to 3, so a change to that
    // enumeration must be matched here.
    U3fqu2a = static_cast<CountedSolid>(randomInRange({1, 3}));
    const SolidFacts& facts = factsOf(U3fqu2a);

    names = {.box = "U3fqu2inputbox", .shown = "U3fqu2ansbox"};
    sayBeside(atLeast({300, 0}, solidFigure(U3fqu2a, 260), Align::Centre).named("shape3d"),
              text("Look at this 3D shape. Dashes show what is hidden from view."));
    ask(text("How many vertices does it have?"), box(digitsPointAndMinus, 3)).equals(facts.vertices).page(366);
    ask(text("How many edges does it have?"), box(digitsPointAndMinus, 3)).equals(facts.edges).page(367);
    // The part is kept by reference because its hint depends on the solid.
    Part& faces = ask(text("How many faces does it have?"), box(digitsPointAndMinus, 3)).equals(facts.faces).page(368);
    // Only the cylinder has a surface that a student might not count.
    if (U3fqu2a == CountedSolid::Cylinder)
        faces.hint(text("A curved surface counts as a face."));
}

REGISTER_QUESTION(shapeprops4);

} // namespace mp
