#include "questions/geometry_a/trigonometry1.h"

namespace mp
{

RightTriangle trigonometry1::first(Node unknown) const
{
    return {.corners = {"A'", "B'", "C'"},
            .angle = text("{}°", U3qu16e).named("trigno3"),
            .opposite = unknown.named("trigno1"),
            .hypotenuse = text("{}cm", U3qu16d).named("trigno2")};
}

RightTriangle trigonometry1::second(Node unknown) const
{
    return {.corners = {"D'", "E'", "F'"},
            .angle = text("{}°", U3qu16e).named("trigno3b"),
            .opposite = text("{}cm", U3qu16d).named("trigno1b"),
            .hypotenuse = unknown.named("trigno2b")};
}

void trigonometry1::setupquestion()
{
    U3qu16d = randomInRange({5, 20});
    U3qu16e = randomInRange({30, 75});
    trig1ans = U3qu16d * sinDegrees(U3qu16e);
    trig2ans = U3qu16d / sinDegrees(U3qu16e);

    const auto askSide = [this](const char* side, const std::string& suffix) -> Part& {
        return ask(text("For the question below, calculate side {}:", side).named("trigqu1" + suffix),
                   text("{} = {} cm", side, box("triginput1" + suffix, digitsAndPoint)))
            .hint(text("Give your answer to 2 decimal places."));
    };
    sayInColumns(2);
    askSide("A'B'", "").figure(first().figure()).equalsRounded(trig1ans, 2).page(426);
    askSide("D'F'", "b").figure(second().figure()).equalsRounded(trig2ans, 2).page(427);
}

REGISTER_QUESTION(trigonometry1);

} // namespace mp
