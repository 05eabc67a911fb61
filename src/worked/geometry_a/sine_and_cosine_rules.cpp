/*
 * Builds the pages that find a side or an angle of a triangle with the sine or the cosine rule.
 * Each opens on the triangle, states the rule, puts in the numbers, rearranges, and leaves the
 * last two lines to endOnTwoPlaces(). The steps only write the formula out; the value shown at the
 * end is the question's own answer, so the fields placed in the formula must be the ones that
 * answer comes from.
 */
#include "questions/geometry_a/triangle_rule_question.h"
#include "worked/geometry_a/trig_notation.h"

namespace mp {
namespace {

Page withTriangle(const char* heading, const TriangleRuleQuestion& q)
{
    return page(heading).show(centred(q.triangle.figure({320, 160}, true)));
}

Node equalFractions(Node top1, Node bottom1, Node top2, Node bottom2)
{
    return maths("{} = {}", frac(top1.named("working1"), bottom1.named("working2")),
                 frac(top2.named("working3"), bottom2.named("working4")));
}

// The unknown x is opposite angle U3qu17e, and side U3qu17c is opposite angle U3qu17d. With a side
// of 8 opposite 30° and x opposite 50°, x = (8 ÷ 0.5) x 0.766 = 12.26.
Page sideBySineRule(const TriangleRuleQuestion& q)
{
    Page steps = withTriangle("Finding a side with the sine rule", q);
    steps
        .step("We know a side and the angle opposite it, so use the sine rule.",
              maths("{} = {}", frac("a", "sin A"), frac("b", "sin B")))
        .step("Put each side over the sine of the angle opposite it.",
              equalFractions("x", trigRatio("sin", q.U3qu17e), q.U3qu17c, trigRatio("sin", q.U3qu17d)))
        .step(text("Multiply both sides by {}.", trigRatio("sin", q.U3qu17e)),
              working(5, "x = ({} ÷ {}) x {}", q.U3qu17c, trigRatio("sin", q.U3qu17d), trigRatio("sin", q.U3qu17e)));
    return endOnTwoPlaces(steps, 6, "x", q.answer, "cm");
}

// Here x is opposite side U3qu17b. With 30° opposite a side of 5, and x opposite 8, sin x = 0.5 ÷
// 5 x 8 = 0.8 and x = 53.13°. The inverse sine of a positive number is at most 90°, so this
// working suits a triangle where x is not obtuse.
Page angleBySineRule(const TriangleRuleQuestion& q)
{
    Page steps = withTriangle("Finding an angle with the sine rule", q);
    steps
        .step("We know a side and the angle opposite it, so use the sine rule. For an angle, put the sines on top.",
              maths("{} = {}", frac("sin A", "a"), frac("sin B", "b")))
        .step("Put the sine of each angle over the side opposite it.",
              equalFractions(trigRatio("sin", "x"), q.U3qu17b, trigRatio("sin", q.U3qu17d), q.U3qu17c))
        .step(text("Multiply both sides by {}, then undo sin with its inverse.", q.U3qu17b),
              working(5, "x = sin^-1({} ÷ {} x {})", trigRatio("sin", q.U3qu17d), q.U3qu17c, q.U3qu17b));
    return endOnTwoPlaces(steps, 6, "x", q.answer, "degrees");
}

Page sideByCosineRule(const TriangleRuleQuestion& q)
{
    // The names follow the formula, not the letters of the fields. Sides of 5 and 8 with 60°
    // between them give 25 + 64 - 80 x 0.5 = 49, so y = 7.
    const int b = q.U3qu17h;
    const int c = q.U3qu17g;
    const Node cosine = trigRatio("cos", q.U3qu17i);
    Page steps = withTriangle("Finding a side with the cosine rule", q);
    steps
        .step("We know two sides and the angle between them, so use the cosine rule. Its $a$ is our side $y$.",
              maths("a^2 = b^2 + c^2 - 2$bc$ cos A"))
        .step("Put in the numbers of the question.",
              working(1, "y^2 = {}^2 + {}^2 - 2 x {} x {} x {}", b, c, b, c, cosine).sized(18))
        .step("Work out the squares and the product, and take the square root.",
              working(2, "y = {}", root(maths("{} + {} - {} x {}", b * b, c * c, 2 * b * c, cosine))).sized(18));
    return endOnTwoPlaces(steps, 3, "y", q.answer, "cm");
}

Page angleByCosineRule(const TriangleRuleQuestion& q)
{
    const int a = q.U3qu17f;
    const int b = q.U3qu17h;
    const int c = q.U3qu17g;
    Page steps = withTriangle("Finding an angle with the cosine rule", q);
    steps
        .step("We know all three sides, so use the cosine rule. Its $A$ is our angle $y$.",
              maths("cos A = {}", frac("b^2 + c^2 - a^2", "2$bc$")))
        .step("Put in the numbers. The side opposite the angle is the one that is taken away.",
              working(1, "{} = {}", trigRatio("cos", "y"),
                      frac(maths("{}^2 + {}^2 - {}^2", b, c, a), working(2, "2 x {} x {}", b, c))))
        .step("Work out the squares and the product, then undo cos with its inverse.",
              working(3, "y = cos^-1(({} + {} - {}) ÷ {})", b * b, c * c, a * a, 2 * b * c).sized(18));
    return endOnTwoPlaces(steps, 4, "y", q.answer, "degrees");
}

} // namespace

REGISTER_PAGE(433, sideBySineRule);
REGISTER_PAGE(434, angleBySineRule);
REGISTER_PAGE(435, sideByCosineRule);
REGISTER_PAGE(436, angleByCosineRule);

} // namespace mp
