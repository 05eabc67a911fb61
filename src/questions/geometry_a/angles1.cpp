/*
 * Draws and asks about four triangles, each stood on its base by StandingTriangle and then marked
 * with its given and lettered angles. Labels and answers use the true angles, while the
 * right-angled and isosceles figures may be drawn at other sizes. The drawn numbers must be set
 * before a figure is built, since the figure methods read them.
 */
#include "questions/geometry_a/angles1.h"

#include "questions/geometry_a/angle_marks.h"

namespace mp {
namespace {

// A triangle on a level base, from the angles at the ends of that base.
struct StandingTriangle {
    // The base has length 1, so the sine rule gives the left side: the sine of the right angle
    // over that of the top angle, which equals the sine of the other two added. Angles of 60 and
    // 60 give a side of 1. The two must add up to less than 180.
    StandingTriangle(double leftAngle, double rightAngle)
        : top(polar(sinDegrees(rightAngle) / sinDegrees(leftAngle + rightAngle), leftAngle))
    {
        figure.polygon({left, right, top});
    }

    // The callers unpack these members by position, so their order matters.
    Point left{0, 0};
    Point right{1, 0};
    Point top;
    Figure figure{270, 146};
};

Node inFrame(const Figure& figure)
{
    return atLeast({0, 152}, figure);
}

} // namespace

Figure angles1::scalene() const
{
    auto [left, right, top, figure] = StandingTriangle(anlge1, anlge2);
    figure.angle(right, left, top, angleLabel(anlge1, "question1"));
    figure.angle(left, right, top, angleLabel(anlge2, "question2"));
    return figure.shadedAngle(left, top, right, "a");
}

Figure angles1::rightAngled() const
{
    // A given angle of 15 is drawn as 24 but still labelled 15.
    auto [left, right, top, figure] = StandingTriangle(legibleAngle(anlge3, 24), 90);
    figure.rightAngle(left, right, top).angle(right, left, top, angleLabel(anlge3, "question3"));
    return figure.shadedAngle(left, top, right, "b");
}

Figure angles1::equilateral() const
{
    auto [left, right, top, figure] = StandingTriangle(60, 60);
    figure.equalMark(left, right).equalMark(right, top).equalMark(top, left);
    return figure.shadedAngle(right, left, top, "c");
}

Figure angles1::isosceles() const
{
    // The legible size is chosen for the apex, and the base angles share what is left of 180. An
    // apex of 20 is drawn as 42, with base angles of 69.
    const double drawnBase = 90 - legibleAngle(apex(), 42) / 2;
    auto [left, right, top, figure] = StandingTriangle(drawnBase, drawnBase);
    figure.equalMark(right, top).equalMark(top, left);
    if (asksApex())
        figure.shadedAngle(left, top, right, maths("d").named("question4"))
            .angle(right, left, top, angleLabel(baseAngle(), "question5"));
    else
        figure.angle(left, top, right, angleLabel(apex(), "question4"))
            .shadedAngle(right, left, top, maths("d").named("question5"));
    return figure;
}

void angles1::setupquestion()
{
    anlge1 = randomInRange({35, 50});
    anlge2 = randomInRange({35, 50});
    anlge3 = randomInRange({15, 30});
    anlge4 = randomInRange({1, 2});
    anlge5 = randomInRange({30, 80});
    // asksApex reads anlge4, so that is drawn first. When a base angle is asked, this number is
    // half the apex: 10 to 20 gives an apex of 20 to 40 and base angles of 80 down to 70.
    if (!asksApex())
        anlge5 = randomInRange({10, 20});

    names = {.box = "inputbox", .shown = "ansbox"};
    sayInColumns(2, requestNotToScale("Work out the lettered angle in each triangle."));
    ask(angleEntry("a", box(anyCharacter, 3))).figure(inFrame(scalene())).equals(180 - anlge1 - anlge2).page(11);
    ask(angleEntry("b", box(anyCharacter, 3))).figure(inFrame(rightAngled())).equals(90 - anlge3).page(12);
    ask(angleEntry("c", box(anyCharacter, 3))).figure(inFrame(equilateral())).equals(60).page(13);
    // apex() is even in both cases, so halving in baseAngle() loses nothing.
    ask(angleEntry("d", box(anyCharacter, 3)))
        .figure(inFrame(isosceles()))
        .equals(asksApex() ? apex() : baseAngle())
        .page(14);
}

REGISTER_QUESTION(angles1);

} // namespace mp
