/*
 * Finds the side opposite U3qu17i from the two sides that enclose that angle, and asks for it.
 */
#include "questions/geometry_a/triangle_rule_question.h"

namespace mp {

// An unknown side, by the cosine rule.
class trigonometry7 : public TriangleRuleQuestion
{
    void setupquestion() override
    {
        drawValues();
        // Sides of 24 and 24 around 60 degrees give 576 + 576 - 576, so the answer is 24.
        answer = std::sqrt(U3qu17g * U3qu17g + U3qu17h * U3qu17h - 2 * U3qu17g * U3qu17h * cosDegrees(U3qu17i));
        triangle = cosineRuleTriangle(U3qu17i, inDegrees(U3qu17i, "trigbno8"), maths("y").named("trigbno5"));
        askFor(aSide, cosineRule, 435);
    }
};

REGISTER_QUESTION(trigonometry7);

} // namespace mp
