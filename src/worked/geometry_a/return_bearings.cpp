/*
 * Builds three pages on finding the bearing back from one place to another. A bearing under 180
 * has half a turn added, explained with corresponding angles; a larger one has half a turn taken
 * away, explained with alternate angles. Both kinds start from the same drawing of two places with
 * north lines. The figures use an adjusted angle, while the labels and the working use the real
 * one.
 */
#include "questions/geometry_a/angle_marks.h"
#include "questions/geometry_a/bearings1.h"
#include "worked/page.h"

namespace mp {
namespace {

constexpr Point start{0, 0};
// A direction rather than a place. It can also stand for the point north of start, because start
// is the origin; at any other place it has to be added to that place.
constexpr Point north{0, 1};

// Two places, each with its north line.
Figure journey(Point end)
{
    Figure figure(400, 225);
    for (const Point place : {start, end})
        drawNorthLine(figure.dot(place), place, 0.55);
    return figure.line({start, end});
}

// For a bearing under 180, whose return is half a turn more.
Page byAdding(int bearing, const char* from, const char* to)
{
    // Only the drawing follows the adjusted angle, so the figure is marked as not to scale.
    const Point way = alongBearing(legibleAngle(bearing, 45));
    const Point end = way * 1.1;
    Figure figure = journey(end);
    figure.line({end, end + way * 0.5}, hiddenPen).angle(north, start, end, angleLabel(bearing, "value1"));
    // The shaded half turn runs from the way back to the line carried on, and the angle beside it
    // equals the first bearing. Together they make the return: a bearing of 70 gives 70 + 180 =
    // 250.
    figure.shadedAngle(start, end, end + way, angleLabel(180))
        .angle(end + north, end, end + way, angleLabel(bearing, "value2"));
    figure.label(start, text(from).bold(), {-1, 0}).label(end, text(to).bold(), north - way);
    return page("Finding a return bearing")
        .show(notToScale(figure))
        .step(text("Draw a north line at each place. The bearing of {} from {} is measured clockwise from north at {}.",
                   to, from, from),
              text("bearing of {} from {} = {}°", to, from, bearingText(bearing)))
        .step(text("Carry the line on past {}. North lines are parallel, so it leaves at the same angle.", to),
              text("corresponding angle = {}°", bearing))
        .step(text("Make another half turn to face {}.", from),
              text("bearing of {} from {} = {}", from, to, working(1, "{} + 180", bearing)))
        .answer(text("{}°", working(2, "{}", bearing + 180)));
}

Page backToB(const bearings1& q)
{
    return byAdding(q.U3fqu4d, "B", "A");
}

Page backToY(const bearings1& q)
{
    return byAdding(q.U3fqu4f, "Y", "X");
}

Page backToAmy(const bearings1& q)
{
    // The bearing must be over 180 here. With 230 this is 50, and the answer is written with three
    // figures, as 050.
    const int back = q.U3fqu4e - 180;
    // The half turn is put back after the angle has been adjusted, so Blake is still drawn on the
    // far side of the south line.
    const Point end = alongBearing(180 + legibleAngle(back, 50)) * 1.1;
    Figure figure = journey(end);
    // The dashed line points south from Amy. It splits her turn into a shaded 180° and the part
    // left over, which is the angle the subtraction finds.
    figure.line({start, north * -0.4}, hiddenPen).shadedAngle(start - north, start, north, angleLabel(180));
    figure.angle(start - north, start, end);
    figure.label({-0.03, -0.17}, maths("{} - 180", q.U3fqu4e).named("value2"), {-1, 0});
    figure.angle(end + north, end, start, angleLabel(back, "value1"));
    figure.label(start, text("Amy").bold(), north + unit(end)).label(end, text("Blake").bold(), {-1, 0});
    return page("Finding a return bearing")
        .show(notToScale(figure))
        .step("Draw a north line at each person. Amy turns clockwise from north to face Blake.",
              text("bearing of Blake from Amy = {}°", q.U3fqu4e))
        .step("Take away half a turn. That leaves the angle from south (dashed) round to Blake.",
              maths("{} = {}", working(1, "{} - 180", q.U3fqu4e), back))
        .step("North lines are parallel, so the bearing from Blake is the same angle. Write it with three figures.",
              text("alternate angle = {}°", back))
        .answer(text("{}°", working(2, "{}", bearingText(back))));
}

} // namespace

REGISTER_PAGE(30, backToB);
REGISTER_PAGE(31, backToAmy);
REGISTER_PAGE(32, backToY);

} // namespace mp
