#include "questions/geometry_b/round_solids.h"

namespace mp {

// The total surface areas of a cone, its base included, and of a sphere.
class surfacearea2 : public RoundSolids
{
    void setupquestion() override
    {
        drawValues(false);
        sayHowToAnswer();
        const double radius = U3qu6d / 2.0;
        askMeasure(text("Find the total surface area of the cone, its base included."), 2,
                   pi * radius * U3qu6c + pi * radius * radius, "U3qu6ansbox6", "U3hqu6ans6")
            .figure(solidInView(coneFigure(U3qu6c, heightByPythagoras())))
            .page(424);
        askMeasure(text("Find the surface area of the sphere."), 2, 4 * pi * U3qu6f * U3qu6f, "U3qu6ansbox7",
                   "U3hqu6ans7")
            .figure(solidInView(sphereFigure()))
            .page(425);
    }
};

REGISTER_QUESTION(surfacearea2);

} // namespace mp
