/*
 * Asks for the exterior angle in a drawn corner, then for the exterior angle and the number of
 * sides of a regular polygon known by its rounded interior angle. The corner and the regular
 * polygon are drawn at random independently of each other.
 */
#include "questions/geometry_a/polygons3.h"

#include "maths/rounding.h"
#include "questions/geometry_a/angle_marks.h"

namespace mp {

int polygons3::roundedInterior() const
{
    // Seven sides give 128.57, which becomes 129. From 5 to 15 sides the whole-number angles all
    // differ, so the rounded value still fixes the count.
    return static_cast<int>(roundHalfUp(regularInteriorAngle(U3fqu11b)));
}

Figure polygons3::corner() const
{
    return exteriorAngleFigure(U3fqu11a, angleLabel(U3fqu11a, "value1"), "x");
}

void polygons3::setupquestion()
{
    U3fqu11a = randomInRange({100, 160});
    U3fqu11b = randomInRange({5, 15});

    names = {.box = "U3fqu11ansbox", .shown = "U3fqu11ans"};
    ask(text("This is part of a polygon. Work out $x$, the exterior angle."),
        angleEntry("x", box(digitsPointAndMinus, 3)))
        .figure(notToScale(corner().fittedTo(240, 140)))
        .equals(180 - U3fqu11a)
        .page(246);

    ask(text("How many sides does it have?"), box(digitsPointAndMinus, 3)).equals(U3fqu11b).page(248);
    // The answer is taken from the rounded angle that the sentence shows: 129 gives 51, which
    // agrees with rounding the exact 51.43.
    ask(text("A different regular polygon has an interior angle of {} degrees, rounded to the nearest integer. What is "
             "the exterior angle?",
             roundedInterior())
            .named("question1"),
        text("{}°  {}", box(digitsPointAndMinus, 3), text("to the nearest degree").sized(17)))
        .equals(180 - roundedInterior())
        .page(247);
    // The sentence brings in the polygon and ends by asking for its exterior angle, so that box comes first.
    raiseLastPart(1);
}

REGISTER_QUESTION(polygons3);

} // namespace mp
