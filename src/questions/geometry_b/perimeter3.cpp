/*
 * Asks for two perimeters, counting only the edges on the outside of each shape.
 */
#include "questions/geometry_b/composite_question.h"

namespace mp {

// The perimeters of composite shapes.
class perimeter3 : public CompositeQuestion
{
    void setupquestion() override
    {
        drawValues();
        sayInColumns(2);
        // The notch's two edges make up for what is missing from the right side and the top, so 12
        // by 10 gives 44 whatever the notch.
        askLength(text("This shape is made of rectangles.\nFind its perimeter."))
            .hint(text("All its corners are square."))
            .figure(firstFigure())
            .equalsRounded(2 * U3fqu11i + 2 * U3fqu11j, 2)
            .page(235);
        // The side shared with the semicircle lies inside the shape, so only three sides and the
        // arc count.
        toTwoPlaces(askLength(text("A semicircle is joined to a square.\nFind the perimeter of the shape.")),
                    pi * U3fqu11m / 2 + 3 * U3fqu11m)
            .figure(secondFigure())
            .page(236);
    }
};

REGISTER_QUESTION(perimeter3);

} // namespace mp
