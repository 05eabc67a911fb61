/*
 * Builds the pages on the angles of polygons. One group works from the angle sum, (n - 2) x 180,
 * either forwards to a missing angle or backwards to the number of sides. The other group works
 * from the exterior angle, found by taking the interior angle from 180°, and divides 360 by it
 * when the sides are wanted. Helpers shared by two pages take a heading or a figure, and some
 * return the page unfinished for the caller to add its answer.
 */
#include "maths/reading.h"
#include "questions/geometry_a/angle_marks.h"
#include "questions/geometry_a/polygons1.h"
#include "questions/geometry_a/polygons2.h"
#include "questions/geometry_a/polygons3.h"
#include "worked/page.h"

namespace mp {
namespace {

constexpr const char* straightLine = "An interior angle and its exterior angle lie on a straight line, so they add up "
                                     "to 180°.";
// This holds for regular polygons, where dividing 360 by one exterior angle gives the number of
// sides.
constexpr const char* fullTurn = "The exterior angles are all equal and add up to 360°. There is one for each side.";

// Draws a regular polygon whatever the question's own shape is, since only the number of triangles
// matters: 6 sides give 4 triangles.
Node inTriangles(int sides, double size)
{
    const std::vector<Point> corners = regularCorners(sides);
    Figure figure(size, size);
    cutIntoTriangles(figure.polygon(corners), corners);
    return row({figure, text("{} sides\n{} triangles", sides, sides - 2).inked(Ink::Muted)}, 18);
}

Page missingAngle(const char* heading, const PolygonWithMissingAngle& polygon)
{
    const int sides = polygon.sides();
    const int sum = interiorAngleSum(sides);
    // Every angle brings its own minus sign, so the text can follow the sum directly. For a
    // pentagon with 100, 110, 120 and 90 given, the line reads "540 - 100 - 110 - 120 - 90 = 120".
    std::string takenAway;
    for (const int angle : polygon.given)
        takenAway += " - " + std::to_string(angle);
    return page(heading)
        .show(row({polygon.figure(), inTriangles(sides, 150)}, 90))
        .step(text("A polygon with {} sides splits into {} triangles, each with 180°. That gives its angle sum.", sides,
                   sides - 2),
              working(1, "({} - 2) x 180 = {} x 180 = {}", sides, sides - 2, sum))
        .step("Take away the angles that you know.", working(2, "{}{} = {}", sum, takenAway, polygon.missing()))
        .answer(maths("x = {}°", polygon.missing()));
}

Page inPentagon(const polygons1& q)
{
    return missingAngle("The angle sum of a pentagon", q.pentagon());
}

Page inHexagon(const polygons1& q)
{
    return missingAngle("The angle sum of a hexagon", q.hexagon());
}

Page countingSides(const char* heading, int sides)
{
    return page(heading)
        .show(inTriangles(sides, 180))
        .step("A polygon with $n$ sides splits into $n - 2$ triangles, each with 180°.",
              working(1, "(n - 2) x 180 = {}", interiorAngleSum(sides)))
        .step("Divide both sides by 180.", working(2, "n - 2 = {}", sides - 2))
        .step("Add 2 to both sides.", working(3, "n = {}", sides));
}

Page sidesFromSum(const polygons2& q)
{
    return countingSides("The number of sides from the angle sum", q.U3fqu11a).answer(text("{} sides", q.U3fqu11a));
}

Page oneInteriorAngle(const polygons2& q)
{
    const int sides = q.U3fqu11a;
    // The answer below is read back from this rounded text, so it agrees with the last line of
    // working. Seven sides give 900 ÷ 7, which is 128.57.
    const std::string angle = fixedText(regularInteriorAngle(sides), 2);
    return countingSides("An interior angle of a regular polygon", sides)
        .step(text("The polygon is regular, so its {} angles share the sum equally.", sides),
              working(4, "{} ÷ {} = {} to 2dp", interiorAngleSum(sides), sides, angle))
        .answer(text("{}°", leadingNumber(angle)));
}

Page sidesFromInterior(const polygons2& q)
{
    const std::string interior = q.givenAngle();
    // The angle arrives as text and is read as a number for the subtraction. An interior angle of
    // 128.6 leaves 51.4, and 360 ÷ 51.4 is about 7.004, so there are 7 sides.
    const double exterior = 180 - leadingNumber(interior);
    return page("The number of sides from an interior angle")
        .show(
            notToScale(exteriorAngleFigure(180 - exterior, text("{}°", interior), text("{}°", fixedText(exterior, 1)))))
        .step(straightLine, working(1, "180 - {} = {}", interior, fixedText(exterior, 1)))
        .step(fullTurn, working(2, "360 ÷ {} = {} to the nearest integer", exterior, q.U3fqu11b))
        .answer(text("{} sides", q.U3fqu11b));
}

// Shared by the page with the question's own figure and the page with a regular polygon; only the
// figure and the interior angle differ.
Page exteriorAngle(Node figure, int interior)
{
    return page("The exterior angle of a polygon")
        .show(notToScale(std::move(figure)))
        .step(straightLine, maths("x + {} = 180", interior))
        .step("Take the interior angle away from 180°.", working(1, "180 - {} = {}", interior, 180 - interior))
        .answer(maths("x = {}°", 180 - interior));
}

Page exteriorInFigure(const polygons3& q)
{
    return exteriorAngle(q.corner(), q.U3fqu11a);
}

Page exteriorOfRegular(const polygons3& q)
{
    const int interior = q.roundedInterior();
    return exteriorAngle(regularExteriorAngleFigure(q.U3fqu11b, angleLabel(interior), "x"), interior);
}

Page sidesFromExterior(const polygons3& q)
{
    const int interior = q.roundedInterior();
    // The interior angle must be less than 180, because this difference is divided by below.
    const int exterior = 180 - interior;
    Page steps =
        page("The number of sides from the exterior angle")
            .show(notToScale(regularExteriorAngleFigure(q.U3fqu11b, angleLabel(interior), angleLabel(exterior))))
            .step(straightLine, working(1, "180 - {} = {}", interior, exterior))
            .step(fullTurn, working(2, "360 ÷ {} = {}", exterior, 360.0 / exterior));
    // A remainder shows that the whole-number angle does not divide 360 exactly. An interior angle
    // of 129 leaves 51, and 360 ÷ 51 is about 7.06, so the extra step is shown; 135 leaves 45,
    // which goes exactly 8 times, and the step is left out.
    if (360 % exterior != 0)
        steps.step("The angle was rounded, so take the nearest whole number of sides.",
                   maths("number of sides = {}", q.U3fqu11b));
    return steps.answer(text("{} sides", working(3, "{}", q.U3fqu11b)));
}

} // namespace

REGISTER_PAGE(241, inPentagon);
REGISTER_PAGE(242, inHexagon);
REGISTER_PAGE(243, sidesFromSum);
REGISTER_PAGE(244, oneInteriorAngle);
REGISTER_PAGE(245, sidesFromInterior);
REGISTER_PAGE(246, exteriorInFigure);
REGISTER_PAGE(247, exteriorOfRegular);
REGISTER_PAGE(248, sidesFromExterior);

} // namespace mp
