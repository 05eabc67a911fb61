/*
 * Draws the dimensions first, since the figures and the volumes both depend on them, then asks
 * three volumes through one lambda that numbers the answer boxes from 1 to 3.
 */
#include "questions/geometry_b/prism_solids.h"

namespace mp {

// The volumes of a cuboid, a triangular prism and a cylinder.
class volume1 : public PrismSolids
{
    void setupquestion() override
    {
        drawValues();
        sayHowToAnswer();
        const auto askOf = [this](const char* solid, const Figure& figure, double value, int number) -> Part& {
            return askMeasure(text("Find the volume of the {}.", solid), 3, value,
                              "U3fqu13ansbox" + std::to_string(number), "U3fqu13ans" + std::to_string(number))
                .figure(solidInView(figure));
        };
        askOf("cuboid", cuboidFigure(), U3fqu13a * U3fqu13b * U3fqu13c, 1).page(453);
        askOf("triangular prism", prismFigure(), 0.5 * triangleBase() * triangleHeight() * U3fqu13g, 2).page(454);
        // The quarter turns the squared diameter into the squared radius: a diameter of 6 and a
        // length of 10 give 90π.
        askOf("cylinder", cylinderFigure(), pi * 0.25 * U3fqu13h * U3fqu13h * U3fqu13i, 3).page(455);
    }
};

REGISTER_QUESTION(volume1);

} // namespace mp
