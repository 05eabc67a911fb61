#include "questions/geometry_a/angles1.h"
#include "questions/geometry_a/angles2.h"
#include "worked/page.h"

namespace mp {
namespace {

Page withFigure(const char* heading, const Figure& figure)
{
    return page(heading).show(notToScale(figure.fittedTo(400, 220)));
}

Page finished(Page steps, const char* why, const char* letter, Node sum, int angle)
{
    return steps.step(why, maths("{} = {}", letter, sum)).answer(maths("{} = {}°", letter, working(2, "{}", angle)));
}

constexpr const char* triangleSum = "The three angles of a triangle add up to 180°.";
constexpr const char* pointSum = "The angles round a point make a full turn, so they add up to 360°.";
constexpr const char* takeAway = "Take away the angles that you know.";

Page thirdAngle(const angles1& q)
{
    return finished(withFigure("Angles in a triangle", q.scalene())
                        .step(triangleSum, maths("a + {} + {} = 180", q.anlge1, q.anlge2)),
                    takeAway, "a", working(1, "180 - {} - {}", q.anlge1, q.anlge2), 180 - q.anlge1 - q.anlge2);
}

Page inRightAngled(const angles1& q)
{
    return finished(withFigure("Angles in a right-angled triangle", q.rightAngled())
                        .step("The small square marks a right angle.", maths("right angle = 90°"))
                        .step(triangleSum, maths("b + 90 + {} = 180", q.anlge3)),
                    takeAway, "b", working(1, "180 -  90 - {}", q.anlge3), 90 - q.anlge3);
}

Page inEquilateral(const angles1& q)
{
    return finished(withFigure("Angles in an equilateral triangle", q.equilateral())
                        .step("The dashes show three equal sides, so the three angles are equal too.", "each angle = c")
                        .step(triangleSum, maths("c + c + c = 180")),
                    "Share 180° equally between the three angles.", "c", working(1, "180 ÷ 3"), 60);
}

Page inIsosceles(const angles1& q)
{
    constexpr const char* equalAngles = "The dashes show two equal sides, so the two base angles are equal.";
    Page steps = withFigure("Angles in an isosceles triangle", q.isosceles());
    if (q.asksApex())
        return finished(steps.step(equalAngles, maths("each base angle = {}°", q.anlge5))
                            .step(triangleSum, maths("d + {} + {} = 180", q.anlge5, q.anlge5)),
                        "Take away both base angles.", "d", working(1, "180 - 2 x {}", q.anlge5), q.apex());
    return finished(
        steps.step(equalAngles, "each base angle = d").step(triangleSum, maths("d + d + {} = 180", q.apex())),
        "Take away the top angle, then share what is left between the two base angles.", "d",
        working(1, "(180 - {}) ÷ 2", q.apex()), q.baseAngle());
}

Page onStraightLine(const angles2& q)
{
    return finished(withFigure("Angles on a straight line", q.straightLine())
                        .step("The angles on a straight line make half a turn, so they add up to 180°.",
                              maths("a + {} = 180", q.anlge1)),
                    "Take away the angle that you know.", "a", working(1, "180 - {}", q.anlge1), 180 - q.anlge1);
}

Page besideRightAngle(const angles2& q)
{
    return finished(withFigure("Angles round a point", q.besideRightAngle())
                        .step("The small square marks a right angle.", maths("right angle = 90°"))
                        .step(pointSum, maths("b + 90 + {} = 360", q.anlge2)),
                    takeAway, "b", working(1, "360 - 90 - {}", q.anlge2), 270 - q.anlge2);
}

Page roundPoint(const angles2& q)
{
    return finished(withFigure("Angles round a point", q.roundPoint())
                        .step(pointSum, maths("c + {} + {} = 360", q.anlge3, q.anlge4)),
                    takeAway, "c", working(1, "360 - {} - {}", q.anlge3, q.anlge4), 360 - q.anlge3 - q.anlge4);
}

} // namespace

REGISTER_PAGE(11, thirdAngle);
REGISTER_PAGE(12, inRightAngled);
REGISTER_PAGE(13, inEquilateral);
REGISTER_PAGE(14, inIsosceles);
REGISTER_PAGE(15, onStraightLine);
REGISTER_PAGE(16, besideRightAngle);
REGISTER_PAGE(17, roundPoint);

} // namespace mp
