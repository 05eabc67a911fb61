/*
 * Asks for two areas, each the sum of simpler pieces, from lengths that drawValues must pick
 * before the figures and answers use them.
 */
#include "questions/geometry_b/composite_question.h"

namespace mp {

// The areas of composite shapes.
class area4 : public CompositeQuestion
{
    void setupquestion() override
    {
        drawValues();
        sayInColumns(2);
        // The L is cut into a full-height left strip and a lower right block. With i, j, k and l
        // as 12, 10, 4 and 5, that is 10 * 5 + 7 * 6 = 92.
        askArea(text("This shape is made of rectangles.\nFind its area."))
            .hint(text("All its corners are square."))
            .figure(firstFigure())
            .equalsRounded(U3fqu11j * U3fqu11l + (U3fqu11i - U3fqu11l) * (U3fqu11j - U3fqu11k), 2)
            .page(28);
        // The radius is half the side, hence the division by 8.
        toTwoPlaces(askArea(text("A semicircle is joined to a square.\nFind the area of the whole shape.")),
                    pi * U3fqu11m * U3fqu11m / 8 + U3fqu11m * U3fqu11m)
            .figure(secondFigure())
            .page(29);
    }
};

REGISTER_QUESTION(area4);

} // namespace mp
