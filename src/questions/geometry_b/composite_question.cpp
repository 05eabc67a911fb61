/*
 * Picks the lengths of an L shape and of a square with a semicircle, and builds the figures
 * labelled with them. drawValues must run first, since both figures read the fields it fills. The
 * L is drawn from its lengths, while the second figure has one fixed shape whatever its side.
 */
#include "questions/geometry_b/composite_question.h"

namespace mp {
namespace {

constexpr Point figureRoom{0, 290};

} // namespace

MeasuredPolygon CompositeQuestion::lShape() const
{
    // Each step of the outline is drawn longer by the same amount, so that a step of 1cm has room for a label.
    constexpr double extra = 5;
    // With 12 for the bottom and 5 for the top, the inner corner is at x = 10 and the right edge
    // at 22, so the notch's floor of 7cm is drawn 12 long.
    const Point inner{U3fqu11l + extra, U3fqu11j - U3fqu11k + extra};
    const Point outer{U3fqu11i + 2 * extra, U3fqu11j + 2 * extra};
    return {{{0, 0}, {outer.x, 0}, {outer.x, inner.y}, inner, {inner.x, outer.y}, {0, outer.y}},
            {lengthLabel(1, U3fqu11i),
             {},
             {},
             lengthLabel(3, U3fqu11k),
             lengthLabel(4, U3fqu11l),
             lengthLabel(2, U3fqu11j)}};
}

Figure CompositeQuestion::squareAndSemicircle(int labelNumber) const
{
    const std::vector<Point> square = rectangleCorners(2, 2);
    const Point centre{2, 1};
    Figure drawing(255, 170);
    // The fills have no outline, so that the side shared by the two shapes can be drawn apart from
    // the rest, in hiddenPen.
    drawing.polygon(square, Ink::Tint, noPen).sector(centre, 1, -90, 90, Ink::Tint, noPen).arc(centre, 1, -90, 90);
    drawing.line({square[2], square[3], square[0], square[1]}).line({square[1], square[2]}, hiddenPen);
    for (int n = 0; n < 4; ++n)
        drawing.equalMark(square[n], square[(n + 1) % 4]);
    drawing.rightAngle(square[2], square[3], square[0]).rightAngle(square[3], square[0], square[1]);
    return drawing.side(square[0], square[1], lengthLabel(labelNumber, U3fqu11m));
}

void CompositeQuestion::drawValues()
{
    constexpr Range lengths{5, 20};
    // Equal lengths would leave the notch no floor or the right side no height, so the bottom must
    // exceed the top and the left side the notch.
    do {
        for (int* length : {&U3fqu11i, &U3fqu11j, &U3fqu11k, &U3fqu11l})
            *length = randomInRange(lengths);
    } while (U3fqu11i <= U3fqu11l || U3fqu11j <= U3fqu11k);
    U3fqu11m = randomInRange(lengths);
}

Node CompositeQuestion::firstFigure() const
{
    return notToScale(atLeast(figureRoom, lShape().figure(230, 230)));
}

Node CompositeQuestion::secondFigure() const
{
    return notToScale(atLeast(figureRoom, squareAndSemicircle()));
}

} // namespace mp
