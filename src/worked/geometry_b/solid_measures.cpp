/*
 * Builds worked solutions for the surface areas and volumes of solids, from cuboids to a frustum.
 * Each function copies or derives the lengths it needs, shows the solid beside its rule, and
 * substitutes the numbers one stage at a time before giving the answer. Surface areas add up
 * faces, while volumes multiply a section or base by a length, with a third taken for pointed
 * solids. On the round solids the multiples of π are kept exact as long as possible, and rounding
 * comes only when the final text is made.
 */
#include "maths/terms.h"
#include "questions/geometry_b/prism_solids.h"
#include "questions/geometry_b/round_solids.h"
#include "questions/geometry_b/volume3.h"
#include "worked/geometry_b/measure_steps.h"

namespace mp {
namespace {

// Shared by the pages that end with π, so that they give the same instruction. The pyramid has no
// π and words its last step itself.
constexpr const char* piKey = "Use the π key of a calculator, and round to 2 decimal places only at the end.";

// Solids get a larger box than flat shapes would need, since their labels sit around three
// dimensions; every page in this group goes through here to keep one size.
Node onPage(const Figure& solid)
{
    return notToScale(solid.fittedTo(300, 190));
}

// Takes a Node, so callers can pass a plain number where the volume is exact and text already
// rounded to 2 places where it is not.
Node inCubicCentimetres(const Node& volume)
{
    return text("{}cm^3", volume);
}

// Surface areas: the faces in pairs, then their sum.

Page cuboidSurface(const PrismSolids& q)
{
    // The three lengths pair up as a x b, a x c and b x c, and each product is doubled for the
    // opposite face. With 3, 4 and 5 the pairs are 24, 30 and 40, and the total is 94.
    const int a = q.U3fqu13a, b = q.U3fqu13b, c = q.U3fqu13c;
    return pageWithRule("The surface area of a cuboid", onPage(q.cuboidFigure(true)),
                        text("Opposite faces are equal,\nso the faces come in three pairs."))
        .step(text("Face A, at the front, is {}cm by {}cm, and so is the face at the back.", a, b),
              working(1, "Area of 2 A faces = 2 x ({} x {}) = {}", a, b, 2 * a * b))
        .step(text("Face B, at the side, is {}cm by {}cm, and so is the other side.", a, c),
              working(2, "Area of 2 B faces = 2 x ({} x {}) = {}", a, c, 2 * a * c))
        .step(text("Face C, on top, is {}cm by {}cm, and so is the bottom.", b, c),
              working(3, "Area of 2 C faces = 2 x ({} x {}) = {}", b, c, 2 * b * c))
        .step("Add the areas of all six faces.", working(4, "Total surface area = {} + {} + {} = {}", 2 * a * b,
                                                         2 * a * c, 2 * c * b, 2 * a * b + 2 * a * c + 2 * c * b))
        .answer(inSquareCentimetres(2 * a * b + 2 * a * c + 2 * c * b));
}

Page prismSurface(const PrismSolids& q)
{
    const int height = q.triangleHeight(), base = q.triangleBase(), slope = q.triangleSlope(), length = q.U3fqu13g;
    // The half in the triangle's area cancels against there being two ends, so height x base
    // covers both and the sum stays in integers. The sloping faces are doubled, which holds
    // because both sloping sides have the same length. Height 4, base 6, slope 5 and length 10
    // give 24 + 60 + 100 = 184.
    const int total = height * base + base * length + 2 * length * slope;
    return pageWithRule("The surface area of a triangular prism", onPage(q.prismFigure(true)),
                        text("Two triangles at the ends,\nand a rectangle under each side."))
        .step(text("The two ends, A, are triangles of base {}cm and height {}cm.", base, height),
              working(1, "Area of 2 A faces = 2 x (½ x {} x {}) = {}", base, height, base * height))
        .step(
            text("The base, B, is a rectangle {}cm by {}cm: the triangle's base by the prism's length.", base, length),
            working(2, "Area of face B = {} x {} = {}", base, length, base * length))
        .step(text("The two sloping faces, C, are rectangles {}cm by {}cm: the sloping side by the length.", length,
                   slope),
              working(3, "Area of 2 C faces = 2 x ({} x {}) = {}", length, slope, 2 * length * slope))
        .step("Add the areas of all five faces.", working(4, "Total surface area = {} + {} + {} = {}", height * base,
                                                          base * length, 2 * length * slope, total))
        .answer(inSquareCentimetres(total));
}

Page cylinderSurface(const PrismSolids& q)
{
    const double radius = q.U3fqu13h / 2.0;
    // Both ends and curved are multiples of π, not areas, so that they can be added before π is
    // put in. Diameter 6 and height 10 give 18 and 60, then 78π, about 245.04.
    const double ends = 2 * radius * radius;
    // The unrolled width is π x diameter, so the whole diameter is used here and not the radius.
    const int curved = q.U3fqu13h * q.U3fqu13i;
    const double area = pi * (ends + curved);
    return pageWithRule("The surface area of a cylinder", onPage(q.cylinderFigure(true)),
                        text("Two circles at the ends, and a curved face\nthat unrolls into a rectangle."))
        .step(text("The two ends, A, are circles. The radius is half the diameter: {} ÷ 2 = {}cm.", q.U3fqu13h, radius),
              working(1, "Area of 2 A faces = 2 x (π x {} x {}) = {}π", radius, radius, ends))
        .step(text("The curved face, B, unrolls into a rectangle: the circumference, π x {}, by the height, {}cm.",
                   q.U3fqu13h, q.U3fqu13i),
              working(2, "Area of curved face B = (π x {}) x {} = {}π", q.U3fqu13h, q.U3fqu13i, curved))
        .step(piKey, working(4, "{}π + {}π = {}π = {}cm^2", ends, curved, ends + curved, toTwoPlaces(area)))
        .answer(inSquareCentimetres(fixedText(area, 2)), twoPlacesLabel);
}

Page coneSurface(const RoundSolids& q)
{
    // The diameter is halved with 2.0 so that an odd one keeps its half.
    const double radius = q.U3qu6d / 2.0;
    // Taking π x r out of πr² + πrl leaves r + l in the bracket. Diameter 6 and slant 5 give π x 3
    // x 8 = 24π, about 75.40.
    const double area = pi * radius * (radius + q.U3qu6c);
    // The slant height is the given length on this page. The perpendicular height is worked out by
    // Pythagoras just to draw the cone and takes no part in the area.
    return pageWithRule("The surface area of a cone", onPage(q.coneFigure(q.U3qu6c, q.heightByPythagoras())),
                        maths("Surface area = π$r$($r$ + $l$)"))
        .step(
            text(
                "The curved face is π × $r$ × $l$, where $l$ is the slant height, {}cm, and the base is π × $r$ × $r$. "
                "Together they are π × $r$ × ($r$ + $l$). The radius is half the diameter: {} ÷ 2 = {}cm.",
                q.U3qu6c, q.U3qu6d, radius),
            working(1, "π x {} x ({} + {})", radius, radius, q.U3qu6c))
        .step("Add inside the bracket first.", working(2, "π x {} x {}", radius, radius + q.U3qu6c))
        .step(piKey, working(3, "π x {} = {}cm^2", radius * (radius + q.U3qu6c), toTwoPlaces(area)))
        .answer(inSquareCentimetres(fixedText(area, 2)), twoPlacesLabel);
}

Page sphereSurface(const RoundSolids& q)
{
    const int radius = q.U3qu6f;
    // Starting with π makes the product a double, while the same multiple without π, 4 x radius x
    // radius, stays an integer for the workings. Radius 3 gives 36π, about 113.10.
    const double area = pi * 4 * radius * radius;
    return pageWithRule("The surface area of a sphere", onPage(q.sphereFigure()), maths("Surface area = 4π$r^2$"))
        .step(text("Put the radius, {}cm, into the formula.", radius), working(1, "4 x π x {} x {}", radius, radius))
        .step("Multiply the numbers first, and keep π as it is.", working(2, "π x {}", 4 * radius * radius))
        .step(piKey, working(3, "{} = {}cm^2", term(4 * radius * radius, "π"), toTwoPlaces(area)))
        .answer(inSquareCentimetres(fixedText(area, 2)), twoPlacesLabel);
}

// Volumes: the area of the cross-section or base, then the length or height.

Page cuboidVolume(const PrismSolids& q)
{
    // All three lengths are integers, so the volume is exact and the answer needs no rounding
    // label. With 3, 4 and 5 the front is 12 and the volume 60.
    const int a = q.U3fqu13a, b = q.U3fqu13b, c = q.U3fqu13c;
    return pageWithRule("The volume of a cuboid", onPage(q.cuboidFigure()), text("Volume = area of the front × depth"))
        .step(text("The front is a rectangle {}cm by {}cm, and the cuboid runs {}cm back from it.", a, b, c),
              working(1, "Volume = ({} x {}) x {}", a, b, c))
        .step("Work out the area of the front.", working(2, "Volume = {} x {}", a * b, c))
        .step("Multiply by the depth.", working(3, "Volume = {}", a * b * c))
        .answer(inCubicCentimetres(a * b * c));
}

Page prismVolume(const PrismSolids& q)
{
    const int height = q.triangleHeight(), base = q.triangleBase(), length = q.U3fqu13g;
    // The factor 0.5 makes this a double, so an odd product keeps its half: height 5 and base 3
    // give 7.5, and a length of 3 then gives 22.5.
    const double section = 0.5 * height * base;
    return pageWithRule("The volume of a triangular prism", onPage(q.prismFigure()),
                        text("Volume = area of the cross-section × length"))
        .step(text("The cross-section is the triangle, of height {}cm and base {}cm. The sloping side of {}cm is "
                   "not needed.",
                   height, base, q.triangleSlope()),
              working(1, "Volume = (½ x {} x {}) x {}", height, base, length))
        .step("Work out the area of the triangle.", working(2, "Volume = {} x {}", section, length))
        .step(text("Multiply by the length, {}cm.", length), working(3, "Volume = {}", section * length))
        .answer(inCubicCentimetres(section * length));
}

Page cylinderVolume(const PrismSolids& q)
{
    const double radius = q.U3fqu13h / 2.0;
    // A quarter of the squared diameter equals the squared radius, so this matches the working,
    // which is written with the radius. Diameter 6 and height 10 give 90π, about 282.74.
    const double volume = pi * 0.25 * q.U3fqu13h * q.U3fqu13h * q.U3fqu13i;
    return pageWithRule("The volume of a cylinder", onPage(q.cylinderFigure()),
                        text("Volume = area of the circle × height"))
        .step(text("The cross-section is a circle. Its radius is half the diameter: {} ÷ 2 = {}cm. Its height is "
                   "{}cm.",
                   q.U3fqu13h, radius, q.U3fqu13i),
              working(1, "Volume = (π x {} x {}) x {}", radius, radius, q.U3fqu13i))
        .step("Multiply the numbers of the circle, and keep π as it is.",
              working(2, "Volume = {} x {}", term(radius * radius, "π"), q.U3fqu13i))
        .step(piKey, working(3, "Volume = {}cm^3", toTwoPlaces(volume)))
        .answer(inCubicCentimetres(fixedText(volume, 2)), twoPlacesLabel);
}

Page coneVolume(const RoundSolids& q)
{
    const double radius = 0.5 * q.U3qu6d;
    // The third has to be written 1.0 / 3, because 1 / 3 in integers is 0 and would wipe out the
    // volume. Diameter 6 and height 4 give 12π, about 37.70.
    const double volume = pi * radius * radius * (1.0 / 3) * q.U3qu6e;
    // The reverse of the surface area page: here the height is given and the slant height is
    // derived for the drawing. coneFigure takes the slant first and the height second, so the
    // order of the arguments matters.
    return pageWithRule("The volume of a cone", onPage(q.coneFigure(q.slantByPythagoras(), q.U3qu6e)),
                        maths("Volume = ⅓π$r^2h$"))
        .step(text("A cone is a third of the cylinder around it. The radius is half the diameter, {}cm, and the "
                   "height is the perpendicular height, {}cm: the slant height is not needed.",
                   radius, q.U3qu6e),
              working(1, "Volume = 1/3 x (π x {} x {}) x {}", radius, radius, q.U3qu6e))
        .step("Multiply the numbers of the base, and keep π as it is.",
              working(2, "Volume = 1/3 x {}π x {}", radius * radius, q.U3qu6e))
        .step(piKey, working(3, "Volume = {}cm^3", toTwoPlaces(volume)))
        .answer(inCubicCentimetres(fixedText(volume, 2)), twoPlacesLabel);
}

Page sphereVolume(const RoundSolids& q)
{
    const int radius = q.U3qu6f;
    // With integers 4 / 3 would be 1, hence 4.0. Radius 2 gives 8 x 4/3 = 10.67 to 2 places, times
    // π, about 33.51.
    const double volume = pi * radius * radius * radius * (4.0 / 3);
    return pageWithRule("The volume of a sphere", onPage(q.sphereFigure()), maths("Volume = 4/3π$r^3$"))
        .step(text("Put the radius, {}cm, into the formula: $r$ cubed is $r$ × $r$ × $r$.", radius),
              working(1, "Volume = 4/3 x π x {} x {} x {}", radius, radius, radius))
        .step("Multiply the radii, and keep π as it is.", working(2, "Volume = 4/3 x {}π", radius * radius * radius))
        .step(piKey, working(3, "Volume = {}cm^3", toTwoPlaces(volume)))
        .answer(inCubicCentimetres(fixedText(volume, 2)), twoPlacesLabel);
}

Page pyramidVolume(const RoundSolids& q)
{
    // The base area is given whole, so no side lengths are needed. Dividing by 3.0 keeps the
    // fraction: 10 x 7 ÷ 3 is about 23.33.
    const double volume = q.U3qu6g * q.U3qu6h / 3.0;
    return pageWithRule("The volume of a pyramid", onPage(q.pyramidFigure()), text("Volume = ⅓ × base area × height"))
        .step(text("A pyramid is a third of the prism on the same base. The base area is {}cm^2 and the height "
                   "{}cm.",
                   q.U3qu6g, q.U3qu6h),
              working(1, "Volume = 1/3 x {} x {}", q.U3qu6g, q.U3qu6h))
        .step("Multiply the base area by the height.", working(2, "Volume = 1/3 x {}", q.U3qu6g * q.U3qu6h))
        .step("Divide by 3, and round to 2 decimal places.", working(3, "Volume = {}cm^3", toTwoPlaces(volume)))
        .answer(inCubicCentimetres(fixedText(volume, 2)), twoPlacesLabel);
}

Page frustumVolume(const volume3& q)
{
    // Here a and c are the heights of the small and the whole cone, d is the large radius, and b
    // serves both as the scale factor and as the small radius. That works only while the question
    // keeps c = a x b and d = b x b.
    const int a = q.U3qu7a, b = q.U3qu7b, c = q.U3qu7c, d = q.U3qu7d;
    // With a = 3, b = 2, c = 6 and d = 4 the cones give 96π ÷ 3 and 12π ÷ 3, and the difference
    // 84π ÷ 3 is about 87.96. The last step works this out from the lengths, but the answer is
    // read from q.frustv, so the two must agree.
    return pageWithRule("The volume of a frustum", onPage(q.frustum(true)), text("Frustum = whole cone - small cone"))
        .step(text("The cones are similar. Their heights give the scale factor: {} ÷ {} = {}. So the small cone's "
                   "radius is the large radius divided by it.",
                   c, a, b),
              working(1, "{} ÷ {} = {}cm", d, b, b))
        .step("The volume of a cone is a third of π × radius × radius × height. Take the small cone from the whole "
              "one.",
              working(2, "Volume of frustum = (1/3 x π x {} x {} x {}) - (1/3 x π x {} x {} x {})", d, d, c, b, b, a))
        .step("Multiply the numbers of each cone, and keep π as it is.",
              working(3, "Volume of frustum = ({}π ÷ 3) - ({}π ÷ 3)", d * d * c, b * b * a))
        .step(piKey, working(4, "Volume of frustum = {}π ÷ 3 = {}cm^3", d * d * c - b * b * a,
                             toTwoPlaces(pi / 3 * (d * d * c - b * b * a))))
        .answer(inCubicCentimetres(q.frustv), twoPlacesLabel);
}

} // namespace

REGISTER_PAGE(421, cuboidSurface);
REGISTER_PAGE(422, prismSurface);
REGISTER_PAGE(423, cylinderSurface);
REGISTER_PAGE(424, coneSurface);
REGISTER_PAGE(425, sphereSurface);
REGISTER_PAGE(453, cuboidVolume);
REGISTER_PAGE(454, prismVolume);
REGISTER_PAGE(455, cylinderVolume);
REGISTER_PAGE(456, coneVolume);
REGISTER_PAGE(457, sphereVolume);
REGISTER_PAGE(458, pyramidVolume);
REGISTER_PAGE(459, frustumVolume);

} // namespace mp
