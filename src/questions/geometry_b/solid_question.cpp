#include "questions/geometry_b/solid_question.h"

#include "questions/geometry_b/measure_question.h"

namespace mp {

void SolidQuestion::sayHowToAnswer(Answers answers)
{
    say(text("Use the π key of your calculator, not 3.14 or 3.142, and give {} to 2 decimal places.",
             answers == Answers::One ? "the answer" : "each answer"));
}

Part& SolidQuestion::askMeasure(Node prompt, int power, double value, const std::string& boxName,
                                const std::string& shownName)
{
    const Control entry = box(boxName, digitsPointAndMinus, 8);
    // The unit is set as a text of its own, so that it never wraps away from its box onto the next line.
    Part& part = ask(std::move(prompt), text("{}{}", entry, text(" cm^{}", power))).equalsRounded(value, 2);
    return part.shows(Node(fixedText(value, 2)).named(shownName));
}

Node solidInView(const Figure& solid)
{
    return notToScale(atLeast({250, 135}, solid, Align::Centre));
}

Node namedLength(const char* what, int number, double centimetres)
{
    return text("{} {}", what, lengthLabel(number, centimetres));
}

} // namespace mp
