/*
 * Asks for three total surface areas, each beside its solid. The values are drawn first, since the
 * figures and the sums read the same fields.
 */
#include "questions/geometry_b/prism_solids.h"

namespace mp {

// The surface areas of a cuboid, a triangular prism and a closed cylinder.
class surfacearea1 : public PrismSolids
{
    void setupquestion() override
    {
        drawValues();
        sayHowToAnswer();
        // The number ends the names of both the box and its shown answer, so it must differ for
        // each solid.
        const auto askOf = [this](const char* solid, const Figure& figure, double value, int number) -> Part& {
            return askMeasure(text("Find the total surface area of the {}.", solid), 2, value,
                              "U3fqu13ansbox" + std::to_string(number), "U3fqu13ans" + std::to_string(number))
                .figure(solidInView(figure));
        };
        const int a = U3fqu13a, b = U3fqu13b, c = U3fqu13c, length = U3fqu13g;
        const double radius = U3fqu13h / 2.0;
        askOf("cuboid", cuboidFigure(), 2 * (a * b + b * c + a * c), 4).page(421);
        // The two triangular ends, each half of base times height, add up to base times height.
        // Height 4, base 6, slope 5 and length 10 give 24 + 60 + 100 = 184.
        askOf("triangular prism", prismFigure(),
              triangleBase() * triangleHeight() + triangleBase() * length + 2 * triangleSlope() * length, 5)
            .page(422);
        askOf("closed cylinder, both ends included", cylinderFigure(),
              2 * pi * radius * radius + pi * U3fqu13h * U3fqu13i, 6)
            .page(423);
    }
};

REGISTER_QUESTION(surfacearea1);

} // namespace mp
