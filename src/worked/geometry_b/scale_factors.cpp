/*
 * Builds worked solutions on enlargement: two about lengths, then area, surface area and volume.
 * Each function reads its numbers from a question object, adds the steps in teaching order and
 * ends with the answer. The power of the scale factor follows the number of directions that grow:
 * squared for areas, cubed for volumes. The registrations at the end bind each function to a page
 * number.
 */
#include "questions/geometry_b/ratio10.h"
#include "questions/geometry_b/ratio11.h"
#include "sheet/figure.h"
#include "worked/geometry_b/measure_steps.h"

namespace mp {
namespace {

Page scaleFactor(const ratio10& q)
{
    // The question holds the small base and the factor, so the large base is multiplied out here
    // and the division in the working leads back to the factor.
    const double large = q.U3fqu6a * q.factor();
    return page("Finding a scale factor")
        .show(q.ratioshapes())
        .step("Find two matching sides whose lengths are both known. Here they are the bases.",
              text("{} matches {}", q.U3fqu6a, large))
        .step("The scale factor multiplies the small length to make the large one, so divide large by small.",
              working(1, "{} ÷ {}", large, q.U3fqu6a))
        .answer(maths("Scale factor = {}", working(2, "{}", fixedText(q.factor(), 1))));
}

Page missingLength(const ratio10& q)
{
    const Figure out = Figure(76, 1).arrow({0, 0}, {1, 0}, {Ink::Accent, 1.6});
    const Figure back = Figure(76, 1).arrow({1, 0}, {0, 0}, {Ink::Accent, 1.6});
    const Node arrows =
        column({working(1, "x {}", q.factor()), out, back, working(2, "÷ {}", q.factor())}, 3, Align::Centre);
    // The unknown x is U3fqu6c itself. With 4 and a factor of 3 the working reads 12 ÷ 3 and the
    // answer is 4.
    return page("Using a scale factor to find a length")
        .show(q.ratioshapes(arrows.inked(Ink::Accent)))
        .step("Find the scale factor from the two bases, which match.",
              maths("{} ÷ {} = {}", q.U3fqu6a * q.factor(), q.U3fqu6a, q.factor()))
        .step("To go from the large shape back to the small one, divide the matching side by the scale factor.",
              maths("x = {}", working(3, "{} ÷ {}", q.U3fqu6c * q.factor(), q.factor())))
        .answer(maths("x = {}", working(4, "{}", q.U3fqu6c)));
}

Node areaRule()
{
    return text("New area = area × (scale factor)^2");
}

Page enlargedArea(const ratio11& q)
{
    // An area of 5 with a factor of 3 becomes 5 x 9 = 45. The result is read from q.enlargearea,
    // so it has to agree with the factors shown beside it.
    return pageWithRule("Enlarging an area", q.pentagons(), areaRule())
        .step(text("The shape gets {} times as wide and {} times as tall, so multiply its area by the scale factor "
                   "squared.",
                   q.U3qu9, q.U3qu9),
              working(1, "{} x {}^2", q.U3qu9b, q.U3qu9))
        .step("Square first, then multiply.", working(2, "{} x {} = {}", q.U3qu9b, q.U3qu9 * q.U3qu9, q.enlargearea))
        .answer(inSquareCentimetres(q.enlargearea));
}

Page enlargedSurfaceArea(const ratio11& q)
{
    // Edge 2 and factor 3 give 24, then 24 x 9 = 216, the same as six faces of 6 x 6.
    const int before = 6 * q.U3qu8b * q.U3qu8b;
    return pageWithRule("Enlarging a surface area", q.cubes(), areaRule())
        .step("Find the surface area of the small cube. It has 6 square faces.",
              working(1, "6 x {} x {} = {}", q.U3qu8b, q.U3qu8b, before))
        .step("Each face grows in two directions, so multiply by the scale factor squared.",
              working(2, "{} x {}^2", before, q.U3qu8))
        .step("Square first, then multiply.", working(3, "{} x {} = {}", before, q.U3qu8 * q.U3qu8, q.surfacearea))
        .answer(inSquareCentimetres(q.surfacearea));
}

Page enlargedVolume(const ratio11& q)
{
    // Edge 2 and factor 3 give 8, then 8 x 27 = 216, the cube of the enlarged edge 6.
    const int before = q.U3qu8b * q.U3qu8b * q.U3qu8b;
    return pageWithRule("Enlarging a volume", q.cubes(), text("New volume = volume × (scale factor)^3"))
        .step("Find the volume of the small cube.",
              working(1, "{} x {} x {} = {}", q.U3qu8b, q.U3qu8b, q.U3qu8b, before))
        .step("Its length, width and height all grow, so multiply by the scale factor cubed.",
              working(2, "{} x {}^3", before, q.U3qu8))
        .step("Cube first, then multiply.",
              working(3, "{} x {} = {}", before, q.U3qu8 * q.U3qu8 * q.U3qu8, q.enlargedv))
        .answer(text("{}cm^3", q.enlargedv));
}

} // namespace

REGISTER_PAGE(306, scaleFactor);
REGISTER_PAGE(307, missingLength);
REGISTER_PAGE(308, enlargedArea);
REGISTER_PAGE(309, enlargedSurfaceArea);
REGISTER_PAGE(310, enlargedVolume);

} // namespace mp
