/*
 * Asks for three values of composite functions after showing the pair drawn by drawFunctions. The
 * expected answers nest the same f and g, so the order of the calls must match the letters.
 */
#include "questions/algebra_b/functions3.h"

namespace mp {

void functions3::setupquestion()
{
    drawFunctions(question134lowhigh1);
    question134var18 = randomInRange(question134lowhigh1);
    question134var20 = randomInRange(question134lowhigh1);
    question134var21 = randomInRange(question134lowhigh1);

    say(column({givenFunctions(), text("$fg(x)$ means $f(g(x))$: do $g$ first, then $f$.")}, 8));
    const auto value = [this](std::string name, std::string of, int at, int answer, int page) {
        const Control input = box(std::move(name), digitsPointAndMinus, 5);
        ask(maths("{}({}) = {}", of, at, input)).equals(answer).page(page);
    };
    // The inner call is the second letter: fg is g first, while gf below is f first.
    value("input4", "fg", question134var18, f(g(question134var18)), 168);
    value("input6", "fg", -question134var20, f(g(-question134var20)), 169);
    value("input7", "gf", question134var21, g(f(question134var21)), 170);
}

REGISTER_QUESTION(functions3);

} // namespace mp
