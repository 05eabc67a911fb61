/*
 * Draws a right-angled triangle with its corner, angle and side labels, and on request names the
 * labelled sides.
 */
#include "questions/geometry_a/right_triangle.h"

#include "sheet/arrange.h"
#include "sheet/text.h"

namespace mp
{

Node RightTriangle::figure(bool namedSides) const
{
    // The outline is fixed whatever the labels say, with a marked angle of about 35 degrees, which
    // is why the result is wrapped in notToScale.
    constexpr Point marked{0, 0};
    constexpr Point square{4, 0};
    constexpr Point top{4, 2.8};

    Figure drawing(200, 140);
    drawing.polygon({marked, square, top}).rightAngle(marked, square, top).angle(square, marked, top, angle);
    drawing.corner(top, text(corners[0])).corner(square, text(corners[1])).corner(marked, text(corners[2]));

    // A side without a label stays plain even with namedSides, so only the sides that a question
    // uses stand out.
    const auto side = [&](Point from, Point to, const Node& label, const char* name) {
        if (namedSides && label)
            drawing.line({from, to}, pickedPen)
                .side(from, to, column({label, text(name).sized(14).inked(Ink::Accent)}, 0, Align::Centre));
        else
            drawing.side(from, to, label);
    };
    side(marked, square, adjacent, "adjacent");
    side(square, top, opposite, "opposite");
    side(top, marked, hypotenuse, "hypotenuse");
    return notToScale(drawing);
}

} // namespace mp
