/*
 * Draws a semicircle, a quarter circle and a sector, each at radius 1, with the question's lengths
 * appearing only in the labels. drawValues has to run first, as the labels and the sector's angle
 * come from its fields.
 */
#include "questions/geometry_b/sector_question.h"

namespace mp {
namespace {

constexpr Point centre{0, 0};
constexpr Point rim{1, 0};

Figure unitSector(double angle, Pen arc)
{
    // The arc is drawn again over the sector's outline, so that a caller's pen can pick out the
    // curved edge alone.
    return Figure(190, 112).sector(centre, 1, 0, angle).arc(centre, 1, 0, angle, arc);
}

} // namespace

Figure SectorQuestion::semicircle(Pen arc) const
{
    return unitSector(180, arc).dimension({-1, 0}, rim, lengthLabel(9, U3fqu11i));
}

Figure SectorQuestion::quarterCircle(Pen arc) const
{
    return unitSector(90, arc).rightAngle(rim, centre, {0, 1}).side(centre, rim, lengthLabel(10, U3fqu11j));
}

Figure SectorQuestion::sector() const
{
    const Node degrees = text("{}°", Node(angle()).named("value12"));
    Figure drawing = unitSector(angle(), outlinePen).side(centre, rim, lengthLabel(11, U3fqu11k));
    // The angles run from 10 to 80 in tens, so only 10 degrees takes the path below.
    if (angle() > 10)
        return drawing.angle(rim, centre, polar(1, angle()), degrees);
    // No label fits inside so thin a sector, and the usual arc would be lost in its point.
    constexpr double reach = 0.3;
    return drawing.arc(centre, reach, 0, angle(), {Ink::Accent, 1.6}).label(polar(reach, angle()), degrees, {0, 1});
}

void SectorQuestion::drawValues()
{
    U3fqu11i = randomInRange({2, 10});
    U3fqu11j = randomInRange({2, 10});
    U3fqu11k = randomInRange({2, 10});
    U3fqu11l = randomInRange({1, 8});
}

Node SectorQuestion::lined(const Figure& figure)
{
    return notToScale(atLeast({200, 142}, figure, Align::Centre));
}

} // namespace mp
