/*
 * Asks for the best names of two different shapes, each picked from the same four names.
 */
#include "questions/geometry_a/shapeprops1.h"

namespace mp {

void shapeprops1::setupquestion()
{
    do {
        U3fqu1a = randomInRange({1, 4});
        U3fqu1b = randomInRange({1, 4});
    } while (U3fqu1a == U3fqu1b);

    std::vector<Node> shapeNames;
    // The names go in by shape number, so a shape's number is also the number of its right option.
    for (int number = 1; number <= 4; ++number)
        shapeNames.push_back(atLeast({130, 0}, text(shapeToName(number).name)));

    const auto askName = [&](int part, int shape) -> Part& {
        const std::string number = std::to_string(part);
        // Each part takes four option names, so part 1 starts at 1 and part 2 at 5 and they don't
        // overlap.
        const Choice choice = Choice("U3fqu1ansbox" + number, shapeNames).optionsNamed("shapeselect", 4 * part - 3);
        return ask(text("Choose the best name for this shape."), column(choice.options()))
            .figure(atLeast({250, 0}, shapeToName(shape).figure(230, 160), Align::Centre).named("shapes" + number))
            .isOption(shape);
    };
    askName(1, U3fqu1a).page(361);
    askName(2, U3fqu1b).page(362);
}

REGISTER_QUESTION(shapeprops1);

} // namespace mp
