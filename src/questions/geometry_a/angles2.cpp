/*
 * Draws three diagrams of rays from one centre and asks for the angle left over in each. The rays
 * stand at the true angles, with no adjustment for legibility. Each figure method reads the
 * numbers drawn at the start of setupquestion, and the answer there is what remains of the half or
 * full turn.
 */
#include "questions/geometry_a/angles2.h"

#include "questions/geometry_a/angle_marks.h"

namespace mp {
namespace {

constexpr Point centre{0, 0};

// The rays come first, and the callers add the angle marks to the figure returned.
Figure rays(const std::vector<Point>& ends)
{
    Figure figure(230, 130);
    for (const Point end : ends)
        figure.line({centre, end});
    return figure;
}

Node inFrame(const Figure& figure)
{
    return atLeast({250, 0}, figure, Align::Centre);
}

} // namespace

Figure angles2::straightLine() const
{
    const Point left{-1, 0}, right{1, 0}, arm = polar(1, anlge1);
    return rays({left, right, arm})
        .angle(right, centre, arm, angleLabel(anlge1, "question1"))
        .shadedAngle(arm, centre, left, "a");
}

Figure angles2::besideRightAngle() const
{
    // The arm lies past the upright by the given angle, at 195 to 240 degrees anticlockwise from
    // the right. What remains of the full turn is 270 less the given angle, so 120 leaves 150.
    const Point right{1.2, 0}, up{0, 0.8}, arm = polar(1, 90 + anlge2);
    return rays({right, up, arm})
        .rightAngle(right, centre, up)
        .angle(up, centre, arm, angleLabel(anlge2, "question2"))
        .shadedAngle(arm, centre, right, "b");
}

Figure angles2::roundPoint() const
{
    // One arm turns up from the right and the other down, hence the minus. Given angles of 140 and
    // 150 leave 70, and the ranges keep the remainder between 60 and 100.
    const Point right{1.2, 0}, upper = polar(1, anlge3), lower = polar(1, -anlge4);
    return rays({right, upper, lower})
        .angle(right, centre, upper, angleLabel(anlge3, "question3"))
        .angle(lower, centre, right, angleLabel(anlge4, "question4"))
        .shadedAngle(upper, centre, lower, "c");
}

void angles2::setupquestion()
{
    anlge1 = randomInRange({35, 50});
    anlge2 = randomInRange({105, 150});
    anlge3 = randomInRange({130, 150});
    anlge4 = randomInRange({130, 150});

    names = {.box = "inputbox", .shown = "ansbox"};
    say(requestNotToScale("Work out the lettered angle in each diagram."));
    ask(angleEntry("a", box(anyCharacter, 3))).figure(inFrame(straightLine())).equals(180 - anlge1).page(15);
    ask(angleEntry("b", box(anyCharacter, 3))).figure(inFrame(besideRightAngle())).equals(270 - anlge2).page(16);
    ask(angleEntry("c", box(anyCharacter, 3))).figure(inFrame(roundPoint())).equals(360 - anlge3 - anlge4).page(17);
}

REGISTER_QUESTION(angles2);

} // namespace mp
