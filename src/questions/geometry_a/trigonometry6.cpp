/*
 * Draws the shared values, finds the angle opposite U3qu17b and asks for it.
 */
#include "questions/geometry_a/triangle_rule_question.h"

namespace mp {

// An unknown angle, by the sine rule.
class trigonometry6 : public TriangleRuleQuestion
{
    void setupquestion() override
    {
        drawValues();
        // U3qu17b is shorter than U3qu17c, so this angle is smaller than the acute U3qu17d and no
        // obtuse answer is possible.
        answer = toDegrees(std::asin(sinDegrees(U3qu17d) / U3qu17c * U3qu17b));
        triangle = sineRuleTriangle(answer, maths("x").named("trigbno4"), inCentimetres(U3qu17b, "trigbno1"));
        askFor(anAngle, sineRule, 434);
    }
};

REGISTER_QUESTION(trigonometry6);

} // namespace mp
