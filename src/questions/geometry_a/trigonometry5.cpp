#include "questions/geometry_a/triangle_rule_question.h"

namespace mp {

// An unknown side, by the sine rule.
class trigonometry5 : public TriangleRuleQuestion
{
    void setupquestion() override
    {
        drawValues();
        answer = U3qu17c / sinDegrees(U3qu17d) * sinDegrees(U3qu17e);
        triangle = sineRuleTriangle(U3qu17e, inDegrees(U3qu17e, "trigbno4"), maths("x").named("trigbno1"));
        askFor(aSide, sineRule, 433);
    }
};

REGISTER_QUESTION(trigonometry5);

} // namespace mp
