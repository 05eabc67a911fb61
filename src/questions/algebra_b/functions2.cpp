/*
 * Shows two drawn functions and asks for three values. drawFunctions comes first, because the
 * shown definitions and the expected answers both depend on it.
 */
#include "questions/algebra_b/functions2.h"

namespace mp {

void functions2::setupquestion()
{
    names = {"question134qu", "input", "answerbox", 4};
    drawFunctions(question134lowhigh1);
    question134var18 = randomInRange(question134lowhigh1);
    question134var20 = randomInRange(question134lowhigh1);
    question134var21 = randomInRange(question134lowhigh1);

    say(givenFunctions());
    const auto value = [this](std::string name, std::string of, int at, int answer, int page) {
        const Control input = box(std::move(name), digitsPointAndMinus, 4);
        ask(maths("{}({}) = {}", of, at, input)).equals(answer).page(page);
    };
    value("input4", "f", question134var18, f(question134var18), 165);
    // The field stays positive and is negated both in the question and in the answer, so a draw of
    // 3 asks for f(-3).
    value("input6", "f", -question134var20, f(-question134var20), 166);
    value("input7", "g", question134var21, g(question134var21), 167);
}

REGISTER_QUESTION(functions2);

} // namespace mp
