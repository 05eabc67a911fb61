/*
 * Builds worked solutions for the area, arc length and perimeter of parts of a circle. Area pages
 * hand their first two lines and the finished value to one shared builder. Arc pages start from
 * the whole circumference in another builder, and then either a common ending or the perimeter
 * page's own steps complete them. The helpers share one run of working numbers, so a caller has to
 * continue where the helper stopped. Values stay unrounded until they are turned into text.
 */
#include "questions/geometry_b/sector_question.h"
#include "worked/geometry_b/measure_steps.h"

namespace mp {
namespace {

// Scales every shape to one box, so the pages share a layout; the lengths on the drawing can then
// no longer be measured, hence the note that it is not to scale.
Node largeFigure(const Figure& shape)
{
    return notToScale(shape.fittedTo(240, 150));
}

// The area of the whole circle, then the share of it that the angle takes.
Page sectorArea(const char* heading, const Figure& shape, const Page::Line& whole, const Page::Line& share, double area)
{
    return pageWithRule(heading, largeFigure(shape), maths("Area = π × r^2 ÷ 360 × angle"))
        .step(whole.why, whole.working)
        .step(share.why, share.working)
        .step("Use the π key of a calculator.", maths("Area = {}", working(3, "{}", cutText(area, 8))))
        .answer(inSquareCentimetres(working(4, "{}", fixedText(area, 2))), twoPlacesLabel);
}

Page areaOfSemicircle(const SectorQuestion& q)
{
    // U3fqu11i is the diameter. Dividing by 2.0 keeps the half of an odd one: 7 gives 3.5, and the
    // area is π x 12.25 ÷ 2, about 19.24.
    const double radius = q.U3fqu11i / 2.0;
    return sectorArea("The area of a semicircle", q.semicircle(),
                      {text("Start with the area of the whole circle. Its radius is half of the diameter."),
                       working(1, "π x ({} ÷ 2) x ({} ÷ 2)", q.U3fqu11i, q.U3fqu11i)},
                      {text("A semicircle takes 180 of the circle's 360 degrees, which is half of it."),
                       working(2, "π x ({}) x ({}) ÷ 360 x 180", radius, radius)},
                      pi * radius * radius / 2);
}

Page areaOfQuarterCircle(const SectorQuestion& q)
{
    const int radius = q.U3fqu11j;
    return sectorArea("The area of a quarter circle", q.quarterCircle(),
                      {text("Start with the area of the whole circle. Its radius is {}cm.", radius),
                       working(1, "π x ({}) x ({})", radius, radius)},
                      {text("A quarter circle takes 90 of the circle's 360 degrees."),
                       working(2, "(π x {} x {}) ÷ 360 x 90", radius, radius)},
                      pi * radius * radius / 4);
}

Page areaOfSector(const SectorQuestion& q)
{
    const int radius = q.U3fqu11k;
    // In the last argument π comes first, which keeps the whole product in floating point; an
    // integer 25 / 360 would be 0.
    return sectorArea("The area of a sector", q.sector(),
                      {text("Start with the area of the whole circle. Its radius is {}cm.", radius),
                       working(1, "π x {} x {}", radius, radius)},
                      {text("Divide by 360 to get one degree of it, then take {} of those.", q.angle()),
                       working(2, "(π x {} x {}) ÷ 360 x {}", radius, radius, q.angle())},
                      pi * radius * radius / 360 * q.angle());
}

// Every arc starts from the circumference of its whole circle.
Page arcPage(const char* heading, const Figure& shape, int length, bool isRadius)
{
    return pageWithRule(heading, largeFigure(shape), text("Circumference = π × diameter"))
        .step(isRadius ? "Start with the whole circle. Its diameter is twice the radius."
                       : "Start with the whole circle. The straight side is its diameter.",
              working(1, isRadius ? "Circumference = π x (2 x {})" : "Circumference = π x {}", length))
        .step("Use the π key of a calculator.",
              working(2, "Circumference = {}", cutText(pi * length * (isRadius ? 2 : 1), 8)));
}

// The number of shares is only printed; arc must already be divided by it. The two arguments have
// to be changed together.
Page finishArc(Page page, const char* why, int shares, double arc)
{
    return page.step(why, working(3, "Arc length = Circumference ÷ {} = {}", shares, cutText(arc, 8)))
        .answer(inCentimetres(working(4, "Arc length = {}", fixedText(arc, 2))), twoPlacesLabel);
}

Page arcOfSemicircle(const SectorQuestion& q)
{
    return finishArc(arcPage("The arc of a semicircle", q.semicircle(pickedPen), q.U3fqu11i, false),
                     "The arc is half of the circumference. The straight side is not part of it.", 2,
                     pi * q.U3fqu11i / 2);
}

Page arcOfQuarterCircle(const SectorQuestion& q)
{
    // A quarter of 2πr is πr ÷ 2, so the code divides by 2 although the page says 4. Radius 6
    // gives about 37.70 ÷ 4 = 9.42.
    return finishArc(arcPage("The arc of a quarter circle", q.quarterCircle(pickedPen), q.U3fqu11j, true),
                     "The arc is a quarter of the circumference. The straight sides are not part of it.", 4,
                     pi * q.U3fqu11j / 2);
}

Page perimeterOfSector(const SectorQuestion& q)
{
    const double arc = pi * 2 * q.U3fqu11k / 360 * q.angle();
    // The two radii close the shape. Radius 6 and an angle of 60 give an arc of about 6.28 and a
    // perimeter of 18.28.
    const double perimeter = arc + 2 * q.U3fqu11k;
    // The sentence about degrees is itself named working5, so the answer takes number 6.
    return arcPage("The perimeter of a sector", q.sector(), q.U3fqu11k, true)
        .step(text("In this question we need to divide the circumference into 360 degrees and take {} of them.",
                   q.angle())
                  .named("working5"),
              working(3, "Arc length = Circumference ÷ 360 x {} = {}", q.angle(), cutText(arc, 8)))
        .step(text("The perimeter goes all the way round, so add the two straight sides of {}cm.", q.U3fqu11k),
              working(4, "Perimeter = Arc length + 2 x Radius = {}", cutText(perimeter, 8)))
        .answer(inCentimetres(working(6, "Perimeter = {}", fixedText(perimeter, 2))), twoPlacesLabel);
}

} // namespace

REGISTER_PAGE(25, areaOfSemicircle);
REGISTER_PAGE(26, areaOfQuarterCircle);
REGISTER_PAGE(27, areaOfSector);
REGISTER_PAGE(232, arcOfSemicircle);
REGISTER_PAGE(233, arcOfQuarterCircle);
REGISTER_PAGE(234, perimeterOfSector);

} // namespace mp
