/*
 * Asks two parts that use the same scale in opposite directions: the first multiplies a drawing's
 * centimetres by it, and the second divides a real height in metres by it.
 */
#include "questions/ratio/ratio19.h"

namespace mp {

void ratio19::setupquestion()
{
    do {
        numeracyscale1 = randomInRange({2, 9});
        numeracyscale2 = randomInRange({2, 9});
        numeracyscale3 = randomInRange({2, 5});
    } while (numeracyscale1 == numeracyscale2 || numeracyscale1 == numeracyscale3 || numeracyscale2 == numeracyscale3);

    names = {"numeracy", "numeracyinput", "numeracyanswer"};
    say(text("If a scale drawing of a tree is drawn to a scale of 1:{}, answer the following questions.", scale()));
    ask(text("If the tree in the drawing is {}cm tall, how tall is the real tree?", numeracyscale2),
        text("{} cm", box(digits, 5)))
        .equals(scale() * numeracyscale2)
        .demands("cm")
        .page(331);
    // The scale's own factor cancels out: with 4 and 3 the tree is 12m at 1:40, so the drawing is
    // 12 / 40 = 0.3m, which is 3 / 10.
    ask(text("If the real tree is {}m tall, how tall should the tree be in the drawing?",
             numeracyscale1 * numeracyscale3),
        text("{} m", box(digitsAndPoint, 5)))
        .equals(numeracyscale3 / 10.0)
        .demands("m")
        .page(332);
}

REGISTER_QUESTION(ratio19);

} // namespace mp
