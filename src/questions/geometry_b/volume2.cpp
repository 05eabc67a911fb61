/*
 * Draws the dimensions, then asks three volumes through one lambda. The parts are numbered 2 to 4
 * in the names of their answer boxes.
 */
#include "questions/geometry_b/round_solids.h"

namespace mp {

// The volumes of a cone, a sphere and a pyramid.
class volume2 : public RoundSolids
{
    void setupquestion() override
    {
        drawValues(true);
        sayHowToAnswer();
        const auto askOf = [this](const char* solid, const Figure& figure, double value, int number) -> Part& {
            return askMeasure(text("Find the volume of the {}.", solid), 3, value,
                              "U3qu6ansbox" + std::to_string(number), "U3hqu6ans" + std::to_string(number))
                .figure(solidInView(figure));
        };
        // Dividing by 2.0 keeps the half of an odd diameter: 5 gives 2.5.
        const double radius = U3qu6d / 2.0;
        // The slant is passed only to the figure; the volume needs just the radius and the height.
        askOf("cone", coneFigure(slantByPythagoras(), U3qu6e), pi * radius * radius * U3qu6e / 3, 2).page(456);
        askOf("sphere", sphereFigure(), 4.0 / 3 * pi * U3qu6f * U3qu6f * U3qu6f, 3).page(457);
        askOf("pyramid", pyramidFigure(), U3qu6g * U3qu6h / 3.0, 4).page(458);
    }
};

REGISTER_QUESTION(volume2);

} // namespace mp
