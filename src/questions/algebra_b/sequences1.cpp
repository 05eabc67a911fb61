#include "questions/algebra_b/sequences1.h"

namespace mp {

StickShape sequences1::shape() const
{
    return U2qu11a == 2 ? StickShape::Squares : StickShape::Triangles;
}

int sequences1::shapesIn(int diagram) const
{
    // Pattern 1 starts with a triangle; the others start with a single stick.
    return U2qu11a == 1 ? diagram : diagram - 1;
}

Node sequences1::diagrams() const
{
    std::vector<Node> drawings;
    for (int diagram = 1; diagram <= 3; ++diagram)
        drawings.push_back(matchstickRow(shape(), shapesIn(diagram)));
    // A lone stick stands taller than a row of shapes, so each drawing is centred in the tallest one's height and the
    // captions stand on one line.
    std::vector<Node> shown;
    for (int diagram = 1; diagram <= 3; ++diagram)
        shown.push_back(column({levelWith(drawings[diagram - 1], drawings), text("Diagram {}", diagram)}, 8));
    return row(shown, 48).named("matchstick");
}

void sequences1::setupquestion()
{
    names = {"U2qu11qu", "U2qu11ansbox", "U2hqu11ans"};
    U2qu11a = randomInRange(lowhighU2qu11a);
    say(column({text("Here are the first three diagrams of a pattern made of matchsticks."), diagrams()}, 14));
    ask(text("How many matchsticks are in diagram 5?"), digitsPointAndMinus).equals(sticks(5)).page(339);
}

REGISTER_QUESTION(sequences1);

} // namespace mp
