/*
 * Shows a random solid and asks which of four nets folds up into it.
 */
#include "questions/geometry_a/shapeprops5.h"

namespace mp {

void shapeprops5::setupquestion()
{
    U3fqu2a = static_cast<CountedSolid>(randomInRange({1, 3}));

    std::vector<Node> nets;
    // The nets are listed by number, so the solid's net number is also its option. Three solids
    // can't use up four nets, so at least one is always wrong.
    for (int number = 1; number <= 4; ++number)
        nets.push_back(atLeast({200, 144}, netFigure(number, 140), Align::Centre));
    say(row({Node(solidFigure(U3fqu2a, 160)).named("shape3d"), text("Which net folds up to make this 3D shape?")}, 40));
    ask(Choice("U3fqu2ansbox4", nets).optionsNamed("netbutton")).isOption(factsOf(U3fqu2a).net).page(369);
}

REGISTER_QUESTION(shapeprops5);

} // namespace mp
