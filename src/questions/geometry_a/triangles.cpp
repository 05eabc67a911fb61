/*
 * Turns descriptions of right-angled, general and isosceles triangles into figures marked as not
 * to scale. Each figure() sets its corners from the given angle and lengths, limits angles that
 * would crowd the labels, and adds the labels to that outline. The limits change only the drawing:
 * the labels are made beforehand and keep the real numbers.
 */
#include "questions/geometry_a/triangles.h"

#include "sheet/arrange.h"
#include "sheet/text.h"

#include <algorithm>

namespace mp {

Node inCentimetres(Node value, std::string name)
{
    return text("{}cm", value.named(std::move(name)));
}

Node inDegrees(Node value, std::string name)
{
    return text("{}°", value.named(std::move(name)));
}

Node RightTriangle::figure(Point size, bool namedSides) const
{
    constexpr Point left{0, 0};
    constexpr Point square{1, 0};
    // The base is 1, so the height is the tangent of the slope: 45 gives 1, while 75 is drawn as
    // 58 and gives about 1.6.
    const Point top{1, tanDegrees(std::clamp(slope, 26.0, 58.0))};

    Figure drawing(size.x, size.y);
    drawing.polygon({left, square, top}).rightAngle(left, square, top);
    if (angle)
        drawing.angle(square, left, top, angle);
    drawing.label(top, corners[0], {0.5, 1}).label(square, corners[1], {1, -1});
    drawing.label(left, corners[2], {-1, -0.5});

    const auto side = [&](Point from, Point to, const Node& label, const char* name) {
        if (namedSides && label)
            drawing.line({from, to}, pickedPen)
                .side(from, to, column({label, text(name).sized(14).inked(Ink::Accent)}, 0, Align::Centre));
        else
            drawing.side(from, to, label);
    };
    side(left, square, adjacent, "adjacent");
    side(square, top, opposite, "opposite");
    side(top, left, hypotenuse, "hypotenuse");
    return notToScale(drawing);
}

Node LabelledTriangle::figure(Point size, bool lettered) const
{
    // A is at the origin and B along the base, so C lies at distance b in the direction of the
    // angle.
    const std::array<Point, 3> corners{{{0, 0}, {c, 0}, polar(b, std::max(angle, sharpest))}};
    Figure drawing(size.x, size.y);
    drawing.polygon({corners.begin(), corners.end()});
    // For i = 0, at is A, next is B and last is C, so the side from next to last is the one
    // opposite A.
    for (int i = 0; i < 3; ++i) {
        const Point at = corners[i];
        const Point next = corners[(i + 1) % 3];
        const Point last = corners[(i + 2) % 3];
        const auto letter = [i](char first) { return Node(std::string(1, first + i)).sized(18).inked(Ink::Accent); };
        if (angles[i])
            drawing.angle(next, at, last, angles[i]);
        // The two unit vectors point away from the neighbouring corners, so their sum pushes the
        // letter outwards.
        if (lettered)
            drawing.label(at, letter('A'), unit(at - next) + unit(at - last));
        drawing.side(next, last, lettered && sides[i] ? text("{} = {}", letter('a'), sides[i]) : sides[i]);
    }
    return notToScale(drawing);
}

Node IsoscelesTriangle::figure(Point size) const
{
    // With a height of 1, half the base is the tangent of half the apex: 60 gives about 0.58 on
    // each side.
    constexpr Point top{0, 1};
    // Where the area is given the apex is asked for, so a right angle must not be there to see.
    const Point right{tanDegrees((area ? std::clamp(apex, 42.0, 70.0) : std::max(apex, 34.0)) / 2), 0};
    const Point left = right * -1;
    Figure drawing(size.x, size.y);
    drawing.polygon({left, right, top}).angle(left, top, right, angle);
    drawing.line({top, top * 1.05}, noPen); // keeps the apex clear of the words above it
    drawing.equalMark(right, top).equalMark(top, left).side(right, top, side);
    drawing.label({0, 0.22}, area ? column({text("Area ="), area}, 0, Align::Centre) : Node{});
    return notToScale(drawing);
}

} // namespace mp
