#include "questions/algebra_b/completingthesquare2.h"

namespace mp {

void completingthesquare2::setupquestion()
{
    names = {"U3qu13qu", "alginput", "U3hqu13ans"};
    drawCoefficients();

    say(text("Find the coordinates of the minimum point of each curve by completing the square."));
    const auto minimum = [this](Node curve, int x, int y, int page) {
        const Control across = box(digitsPointAndMinus, 4);
        const Control up = box(digitsPointAndMinus, 4);
        ask(curve, maths("({}, {})", across, up)).equalsCoordinates({1.0 * x, 1.0 * y}).blankWhen(anyEmpty).page(page);
    };
    minimum(maths("y = {}", firstQuadratic()), -U3qu13c, -q1(), 78);
    // The second curve is twice y: halved, it is x^2 + 2ex - 2f, whose minimum the part asks for.
    minimum(maths("2y = {}", secondQuadratic()), -U3qu13e, -q2(), 79);
}

REGISTER_QUESTION(completingthesquare2);

} // namespace mp
