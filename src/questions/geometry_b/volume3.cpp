/*
 * Draws a small cone and a scale factor, derives the whole cone from them, and asks for the
 * difference of the two volumes. The figure keeps fixed outer proportions and takes its labels and
 * the level of the cut from the drawn values, so these must be set before it is built.
 */
#include "questions/geometry_b/volume3.h"

#include "questions/geometry_b/measure_question.h"
#include "sheet/solids.h"

namespace mp {

Figure volume3::frustum(bool withSmallRadius) const
{
    // Drawn in one shape for every draw, but cut at its true share of the height.
    constexpr double radius = 3, height = 5;
    // The small cone takes 1/b of the height from the apex down: a factor of 2 cuts at 2.5, a
    // factor of 5 at 4.
    const double cut = height - height / U3qu7b;
    const double smallRadius = radius / U3qu7b;
    const Point apex{0, height};
    Figure figure(250, 190);
    drawFrustum(figure, radius, height, cut);
    // Both heights are measured down from the apex, so they stand side by side.
    figure.line({{0, 0}, apex}, hiddenPen)
        .line({{0, 0}, {radius, 0}}, markPen)
        .dot({})
        .label({radius / 2, 0}, namedLength("radius", 3, U3qu7d), {0, -1})
        .dimension({-smallRadius - 0.5, height}, {-smallRadius - 0.5, cut}, lengthLabel(1, U3qu7a))
        .dimension({-radius - 0.6, height}, {-radius - 0.6, 0}, lengthLabel(2, U3qu7c))
        .line({{-radius - 0.9, height}, {0, height}}, hiddenPen);
    if (withSmallRadius)
        figure.line({{0, cut}, {smallRadius, cut}}, markPen).label({smallRadius, cut}, lengthLabel(4, U3qu7b), {1, 0});
    return figure;
}

void volume3::setupquestion()
{
    U3qu7a = randomInRange({2, 8});
    U3qu7b = randomInRange({2, 5});
    U3qu7c = U3qu7a * U3qu7b;
    // The small radius equals the factor, so scaling it up squares the factor.
    U3qu7d = U3qu7b * U3qu7b;
    // With a = 2 and b = 2 the whole cone has height 4 and radius 4, giving π/3 × (64 - 8), about
    // 58.64.
    const double volume = pi / 3 * (U3qu7d * U3qu7d * U3qu7c - U3qu7b * U3qu7b * U3qu7a);
    frustv = fixedText(volume, 2);

    sayHowToAnswer(Answers::One);
    sayBeside(solidInView(frustum()),
              text("A small cone is cut off the top of a cone, leaving the frustum below it. The two cones are "
                   "similar, and both heights are measured from the apex."));
    askMeasure(text("Find the volume of the frustum."), 3, volume, "U3qu7ansbox1", "U3hqu7ans1").page(459);
}

REGISTER_QUESTION(volume3);

} // namespace mp
