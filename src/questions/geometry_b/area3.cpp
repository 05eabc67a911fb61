/*
 * Asks for three areas as fractions of a full circle, pi times the squared radius times degrees /
 * 360, each with its own figure.
 */
#include "questions/geometry_b/sector_question.h"

namespace mp {

// The areas of parts of circles.
class area3 : public SectorQuestion
{
    void setupquestion() override
    {
        drawValues();
        const auto askOf = [this](const char* name, const Figure& shape, double radius, double degrees) -> Part& {
            return toTwoPlaces(askArea(text("Find the area of the {}.", name)), pi * radius * radius * degrees / 360)
                .figure(lined(shape));
        };
        // This length is a diameter, so it is halved first: 7 gives a radius of 3.5 and an area of
        // about 19.24.
        askOf("semicircle", semicircle(), U3fqu11i / 2.0, 180).page(25);
        askOf("quarter circle", quarterCircle(), U3fqu11j, 90).page(26);
        askOf("sector", sector(), U3fqu11k, angle()).page(27);
    }
};

REGISTER_QUESTION(area3);

} // namespace mp
