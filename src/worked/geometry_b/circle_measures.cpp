/*
 * Builds the pages on the area and circumference of a circle, forwards from a length and backwards
 * to the radius. The forward pages explain which length is given, then share finishArea() or
 * finishCircumference() for the rest. The backward pages first round the measure to 2 decimal
 * places, as the pupil sees it, and work from that rounded value, so that the lines shown agree
 * with each other.
 */
#include "maths/rounding.h"
#include "questions/geometry_b/circle_question.h"
#include "worked/geometry_b/measure_steps.h"

namespace mp {
namespace {

constexpr const char* usePi = "Use the π key of a calculator.";
constexpr const char* nearestCentimetreLabel = "Answer, to the nearest centimetre";

Page areaPage(const char* heading, Node figure)
{
    return pageWithRule(heading, std::move(figure), text("Area = π × radius × radius"));
}

Page circumferencePage(const char* heading, Node figure)
{
    return pageWithRule(heading, std::move(figure), text("Circumference = π × diameter"));
}

Page finishArea(Page page, double radius)
{
    const double area = pi * radius * radius;
    return page.step("Put the radius into the formula.", maths("Area = {}", working(1, "π x {} x {}", radius, radius)))
        .step(usePi, maths("Area = {}", working(2, "{}", cutText(area, 8))))
        .answer(inSquareCentimetres(working(3, "{}", fixedText(area, 2))), twoPlacesLabel);
}

Page areaFromDiameter(const CircleQuestion& q)
{
    // Dividing by 2.0 keeps the half of an odd diameter: 7 gives 3.5, where whole-number division
    // would give 3.
    const double radius = q.U3fqu11k / 2.0;
    Page start = areaPage("The area of a circle from its diameter", q.firstCircle());
    // The step is added to the page in place, so the returned value can be ignored and the page
    // itself moved on afterwards.
    start.step("The length goes right across the circle, so it is the diameter. Halve it to get the radius.",
               maths("radius = {} ÷ 2 = {}", q.U3fqu11k, radius));
    return finishArea(std::move(start), radius);
}

Page areaFromRadius(const CircleQuestion& q)
{
    Page start = areaPage("The area of a circle from its radius", q.secondCircle());
    start.step("The length goes from the centre to the edge, so it is the radius.", maths("radius = {}", q.U3fqu11j));
    return finishArea(std::move(start), q.U3fqu11j);
}

Page radiusFromArea(const CircleQuestion& q)
{
    // A radius of 4 gives 50.27, and the square root of 50.27 ÷ π is 4.00018, not exactly 4. The
    // answer line prints the question's whole radius, which is that result to the nearest
    // centimetre.
    const double area = roundHalfUp(pi * q.U3fqu11i * q.U3fqu11i, 2);
    const std::string given = fixedText(area, 2);
    return areaPage("The radius of a circle from its area", circleWithRadius("r"))
        .step("Put the area into the formula.", maths("π × r^2 = {}", given))
        .step("Undo the formula: divide by π, then take the square root.",
              maths("r = {}", root(maths("{} ÷ π", given)).named("working1")))
        .step("The area was rounded, so the result is not quite a whole number.",
              maths("r = {}", working(2, "{}", cutText(std::sqrt(area / pi), 8))))
        .answer(inCentimetres(working(3, "{}", q.U3fqu11i)), nearestCentimetreLabel);
}

Page finishCircumference(Page page, int diameter)
{
    return page.step(usePi, working(2, "Circumference = {}", cutText(pi * diameter, 8)))
        .answer(inCentimetres(working(3, "Circumference = {}", fixedText(pi * diameter, 2))), twoPlacesLabel);
}

Page circumferenceFromDiameter(const CircleQuestion& q)
{
    return finishCircumference(circumferencePage("The circumference from the diameter", q.firstCircle())
                                   .step("The length goes right across the circle, so it is the diameter.",
                                         working(1, "Circumference = π x {}", q.U3fqu11k)),
                               q.U3fqu11k);
}

Page circumferenceFromRadius(const CircleQuestion& q)
{
    return finishCircumference(circumferencePage("The circumference from the radius", q.secondCircle())
                                   .step("The length given is the radius. Double it to get the diameter.",
                                         working(1, "Circumference = π x (2 x {})", q.U3fqu11j)),
                               2 * q.U3fqu11j);
}

Page radiusFromCircumference(const CircleQuestion& q)
{
    // A radius of 4 gives 25.13, then a diameter of 7.99913 and a radius of 3.99956. Only the last
    // line, with no decimal places, brings it back to 4.
    const double circumference = roundHalfUp(pi * 2 * q.U3fqu11i, 2);
    const double diameter = circumference / pi;
    return circumferencePage("The radius from the circumference", circleWithRadius(maths("r")))
        .step("Undo the formula: divide the circumference by π.",
              working(1, "Diameter = {} ÷ π", fixedText(circumference, 2)))
        .step("The circumference was rounded, so the result is not quite a whole number.",
              working(2, "Diameter = {}", cutText(diameter, 8)))
        .step("The radius is half of the diameter.", working(3, "Radius = {}", cutText(diameter / 2, 8)))
        .answer(inCentimetres(working(4, "Radius = {}", fixedText(diameter / 2, 0))), nearestCentimetreLabel);
}

} // namespace

REGISTER_PAGE(22, areaFromDiameter);
REGISTER_PAGE(23, areaFromRadius);
REGISTER_PAGE(24, radiusFromArea);
REGISTER_PAGE(229, circumferenceFromDiameter);
REGISTER_PAGE(230, circumferenceFromRadius);
REGISTER_PAGE(231, radiusFromCircumference);

} // namespace mp
