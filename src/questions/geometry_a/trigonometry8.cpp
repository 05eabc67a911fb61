/*
 * Finds the angle opposite U3qu17f from all three sides, and asks for it.
 */
#include "questions/geometry_a/triangle_rule_question.h"

namespace mp {

// An unknown angle, by the cosine rule.
class trigonometry8 : public TriangleRuleQuestion
{
    void setupquestion() override
    {
        drawValues();
        // The 2.0 keeps the fraction: 25, 25 and 15 give 1025 / 1250 = 0.82, about 34.9 degrees,
        // where whole-number division would give 0.
        answer = toDegrees(
            std::acos((U3qu17g * U3qu17g + U3qu17h * U3qu17h - U3qu17f * U3qu17f) / (2.0 * U3qu17g * U3qu17h)));
        triangle = cosineRuleTriangle(answer, maths("y").named("trigbno8"), inCentimetres(U3qu17f, "trigbno5"));
        askFor(anAngle, cosineRule, 436);
    }
};

REGISTER_QUESTION(trigonometry8);

} // namespace mp
