/*
 * Sets four tasks on circles centred at the origin, drawing the numbers before any text is built
 * from them. The first circle gives a centre and a radius, the second is compared with a point,
 * and the third is found from the ends of a diameter. The point's distance is stored during the
 * draw, and pointIsOutside compares it with the second radius.
 */
#include "questions/algebra_b/circle1.h"

#include <cmath>

namespace mp {

void circle1::setupquestion()
{
    names = {"qu", "input", "answerbox", 1};
    question137var1 = randomInRange(question137range1);
    // Radius and point are redrawn together until they differ. The distance is whole just for (3,
    // 4) and (4, 3), where it is 5, so a radius of 5 is the one that can clash.
    do {
        question137var2 = randomInRange(question137range2);
        question137var3 = randomInRange(question137range3);
        question137var4 = randomInRange(question137range4);
        inoroutcalculation = std::sqrt(question137var3 * question137var3 + question137var4 * question137var4);
    } while (question137var2 == inoroutcalculation); // never on the circle
    question137var5 = randomInRange(question137range5);
    question137var6 = randomInRange(question137range6);
    // Negating both coordinates of A puts the midpoint of AB at the origin, which the form x^2 +
    // y^2 relies on.
    question137var7 = -question137var5;
    question137var8 = -question137var6;
    // Already squared, so it is compared directly with the right-hand side: A at (3, 9) gives 9 +
    // 81 = 90.
    radius = question137var5 * question137var5 + question137var6 * question137var6;

    // Takes the squared radius, so callers multiply first: a radius of 7 is passed as 49.
    const auto equation = [](int rSquared, const char* name) {
        return maths("x^2 + y^2 = {}", maths("{}", rSquared).named(name));
    };
    say(text("A circle has the equation {}.", equation(question137var1 * question137var1, "qu1text")));
    const Control x = box(digits, 3);
    const Control y = box(digits, 3);
    ask(text("What are the coordinates of its centre?"), maths("({}, {})", x, y))
        .equalsCoordinates({0, 0})
        .blankWhen(anyEmpty)
        .page(64);
    ask(text("What is its radius?"), box(digits, 3)).equals(question137var1).page(65);

    say(text("A second circle has the equation {}.", equation(question137var2 * question137var2, "qu3text")));
    const Node tested =
        text("Does the point ({}, {}) lie inside or outside the circle?", question137var3, question137var4)
            .named("qu4text");
    const char* verdict = pointIsOutside() ? "Outside" : "Inside";
    // Option numbers count from 1 in the order listed here, so Inside is 1 and Outside is 2.
    ask(tested, Choice("inorout", {text("Inside"), text("Outside")})
                    .optionsNamed(std::vector<std::string>{"inside", "outside"}))
        .isOption(pointIsOutside() ? 2 : 1)
        .keepsOptionHidden()
        .showsWords(text(verdict))
        .blankWhen(neverBlank)
        .page(66);

    say(text("Another circle has diameter AB. A is ({}, {}) and B is ({}, {}).", question137var5, question137var6,
             question137var7, question137var8)
            .named("qu2text"));
    ask(text("What is the equation of this circle?"), maths("x^2 + y^2 = {}", box(digits, 4))).equals(radius).page(67);
}

REGISTER_QUESTION(circle1);

} // namespace mp
