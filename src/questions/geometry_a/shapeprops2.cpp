/*
 * Shows a random solid with a curved surface and asks for its name out of three.
 */
#include "questions/geometry_a/shapeprops2.h"

namespace mp {

void shapeprops2::setupquestion()
{
    U3fqu1b = randomInRange({1, 3});

    std::vector<Node> solidNames;
    // Names are listed in the numbering that curvedSolid also takes, so U3fqu1b picks the drawing
    // and marks the right option.
    for (int number = 1; number <= 3; ++number)
        solidNames.push_back(atLeast({110, 0}, text(curvedSolidName(number))));
    const Choice choice = Choice("U3fqu1ansbox2", solidNames).optionsNamed("shapeselect", 5);
    ask(text("What is the name of this 3D shape?"), column(choice.options()))
        .figure(atLeast({300, 360}, curvedSolid(U3fqu1b, 280), Align::Centre).named("shapes2"))
        .isOption(U3fqu1b)
        .page(363);
}

REGISTER_QUESTION(shapeprops2);

} // namespace mp
