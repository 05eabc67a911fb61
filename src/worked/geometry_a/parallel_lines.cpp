/*
 * Builds four worked pages about angles on parallel lines from the values of one question. One
 * page looks up its reason in a constant table and turns the given angle into $w$; the others lead
 * from a second given angle to $x$, $y$ and $z$. Those three share a picture that puts the
 * question's lines beside a second drawing with the equal angles marked. The page functions only
 * read the question, so they can run in any order.
 */
#include "questions/geometry_a/angle_marks.h"
#include "questions/geometry_a/parallellines.h"
#include "worked/geometry_a/sentence.h"

namespace mp {
namespace {

// The first three members are used as whole texts, but because is a fragment. It has to fit
// between "since it is" and an angle, as in "since it is alternate to 70°".
struct Explanation {
    const char* heading;
    const char* howToSpot;
    const char* rule;
    const char* because;
};

// In the order of the question's reasons.
constexpr Explanation explanations[] = {
    {"Alternate angles",
     "The two angles lie between the parallel lines, on opposite sides of the crossing line. Their arms make a Z "
     "shape.",
     "Alternate angles are equal.", "alternate to"},
    {"Vertically opposite angles",
     "The two angles face each other where two straight lines cross. Their arms make an X shape.",
     "Vertically opposite angles are equal.", "vertically opposite to"},
    {"Corresponding angles",
     "The two angles are in the same position at each crossing. Their arms make an upside-down F shape.",
     "Corresponding angles are equal.", "corresponding to"},
    {"Co-interior angles",
     "The two angles lie between the parallel lines, on the same side of the crossing line. Their arms make a C shape.",
     "Co-interior angles add up to 180°.", "co-interior with"},
    {"Angles on a straight line", "The two angles sit side by side on one straight line.",
     "Angles on a straight line add up to 180°.", "on a straight line with"},
};
// These names pick rows by position, so moving a row in the table means changing the indexes here
// too.
constexpr const Explanation& alternate = explanations[0];
constexpr const Explanation& corresponding = explanations[2];
constexpr const Explanation& straightLine = explanations[4];

Page angleWithReason(const parallellines& q)
{
    // The reason counts from 1, so it must be 1 to 5 to stay inside the table.
    const Explanation& why = explanations[q.U3fqu11a - 1];
    // The first three rows are the rules for equal angles, and the last two are the rules that add
    // up to 180°. With 70 given, reason 4 shows "w = 180 - 70" and reason 1 shows the angle
    // unchanged.
    const bool equal = q.U3fqu11a <= 3;
    Page steps = page(why.heading).show(notToScale(Node(q.first(true)).named("proof"))).step(why.howToSpot);
    steps.step(why.rule, equal ? maths("w = {}", q.w()) : maths("w = 180 - {} = {}", q.U3fqu11b, q.w()));
    return steps
        .step("Give the angle with its reason.",
              workingInWords(1, "$w$ is {}° since it is {} {}°.", q.w(), why.because, q.U3fqu11b))
        .answer(text("$w$ = {}°  ({})", q.w(), q.reason()));
}

// The question's figure, and beside it every angle that equals the given one.
Node withEqualAngles(const parallellines& q, const Transversal& lines)
{
    Transversal equal(q.U3fqu11c);
    int field = 0;
    // The fields come out as value1 and value2 at the lower crossing, then value3 and value4 at
    // the upper one. A change to either loop's order moves the names to other angles.
    for (const auto crossing : {Transversal::Lower, Transversal::Upper})
        for (const auto quarter : {Transversal::AboveRight, Transversal::BelowLeft})
            equal.given({crossing, quarter}, angleLabel(q.U3fqu11c, "value" + std::to_string(++field)));
    return row({notToScale(lines), column({text("These four angles are equal").sized(13).inked(Ink::Muted), equal}, 3)},
               100);
}

Page correspondingAngle(const parallellines& q)
{
    return page(corresponding.heading)
        .show(withEqualAngles(q, q.second().linking(q.given, q.x)))
        .step(text("Compare $x$ with {}°. {}", q.U3fqu11c, corresponding.howToSpot))
        .step(corresponding.rule,
              workingInWords(1, "$x$ is {}° since it is a corresponding angle with {}°.", q.U3fqu11c, q.U3fqu11c))
        .answer(maths("x = {}°", q.U3fqu11c));
}

Page alternateAngle(const parallellines& q)
{
    return page(alternate.heading)
        .show(withEqualAngles(q, q.second().linking(q.given, q.y)))
        .step(text("Compare $y$ with {}°. {}", q.U3fqu11c, alternate.howToSpot))
        .step(alternate.rule,
              workingInWords(1, "$y$ is {}° since it is an alternate angle with {}°.", q.U3fqu11c, q.U3fqu11c))
        .answer(maths("y = {}°", q.U3fqu11c));
}

Page angleBesideAlternate(const parallellines& q)
{
    // $y$ equals the given angle, so it serves as the stepping stone to $z$. With 65 given, $y$ is
    // 65 and $z$ is 180 - 65 = 115. Its label is value5 because the picture has already used
    // value1 to value4.
    const int y = q.U3fqu11c;
    return page(straightLine.heading)
        .show(withEqualAngles(q, q.second().linking(q.y, q.z)))
        .step(text("Find $y$ first. Alternate angles are equal, so $y$ is {}.", angleLabel(y, "value5")),
              workingInWords(1, "$y$ is an alternate angle with {}°.", y))
        .step(text("$y$ and $z$ sit side by side. {}", straightLine.rule),
              workingInWords(2, "$z$ is {}° since $y + z$ = 180° on a straight line, so $z$ = 180° - {}°.", 180 - y, y))
        .answer(maths("z = {}°", 180 - y));
}

} // namespace

REGISTER_PAGE(225, angleWithReason);
REGISTER_PAGE(226, correspondingAngle);
REGISTER_PAGE(227, alternateAngle);
REGISTER_PAGE(228, angleBesideAlternate);

} // namespace mp
