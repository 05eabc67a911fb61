/*
 * Draws eight random values and turns those a question uses into a triangle description and a
 * typed question. A derived setupquestion() calls drawValues() first, then sets answer and
 * triangle, and calls askFor() last, because askFor() reads both of those members.
 */
#include "questions/geometry_a/triangle_rule_question.h"

#include <algorithm>

namespace mp {

// These ranges always give a triangle, so nothing is ever drawn again.
void TriangleRuleQuestion::drawValues()
{
    // At most 20 here against at least 21 for the next keeps the sine of the unknown angle below
    // 1, so its arcsine exists.
    U3qu17b = randomInRange({11, 20});
    U3qu17c = randomInRange({21, 30});
    U3qu17d = randomInRange({30, 89});
    U3qu17e = randomInRange({30, 89});
    // At least 10 is more than the largest gap of 9 between the next two, so the three lengths
    // close up.
    U3qu17f = randomInRange({10, 20});
    U3qu17g = randomInRange({21, 30});
    U3qu17h = randomInRange({21, 30});
    U3qu17i = randomInRange({30, 89});
}

void TriangleRuleQuestion::askFor(Wanted wanted, Rule rule, int page)
{
    askAlone({.prompt = text("Calculate the {} ${}$:", wanted.words, rule.letter),
              .figure = triangle.figure({460, 270}),
              .unknown = rule.letter,
              .unit = wanted.unit,
              .box = rule.box,
              .shown = rule.shown,
              .value = answer,
              .page = page});
}

LabelledTriangle TriangleRuleQuestion::sineRuleTriangle(double size, Node angle, Node side) const
{
    // Two steep angles would make a spike, so they are narrowed in proportion.
    const double narrowing = std::min(1.0, 130 / (size + U3qu17d));
    // Raised here as well as in the drawing, so that c below is worked out from the angle that is
    // drawn.
    const double left = std::max(size * narrowing, LabelledTriangle::sharpest);
    const double right = U3qu17d * narrowing;
    // By the sine rule each side goes with the sine of the angle opposite. The angle at C is 180 -
    // left - right, and its sine is that of left + right.
    return {.angle = left,
            .b = sinDegrees(right),
            .c = sinDegrees(left + right),
            .angles = {std::move(angle), inDegrees(U3qu17d, "trigbno3")},
            .sides = {std::move(side), inCentimetres(U3qu17c, "trigbno2")}};
}

LabelledTriangle TriangleRuleQuestion::cosineRuleTriangle(double size, Node angle, Node side) const
{
    return {.angle = size,
            .b = 1.0 * U3qu17h,
            .c = 1.0 * U3qu17g,
            .angles = {std::move(angle)},
            .sides = {std::move(side), inCentimetres(U3qu17h, "trigbno7"), inCentimetres(U3qu17g, "trigbno6")}};
}

} // namespace mp
