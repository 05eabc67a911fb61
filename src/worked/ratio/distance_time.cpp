/*
 * Makes three pages that read a distance-time graph: when the journey starts, what happens at 3
 * hours, and how fast one stretch is. The facts come from the question's Journey and the chart
 * from dtg(). Two of the pages mark their own Chart, with a dot or a triangle, before it is
 * wrapped in a Node for the page.
 */
#include "questions/ratio/ratio14.h"
#include "worked/page.h"

namespace mp {

namespace {

Page startTime(const ratio14& q)
{
    Chart graph = q.dtg();
    graph.point({q.journey().start(), 0}, PointStyle::Dot, Ink::Red);
    // A journey can start at 1 hour, and then the unit is singular.
    const double start = q.journey().start();
    // Start times such as 0.5 or 1.5 take the plural. The flag serves both the working line and
    // the answer, which keeps their units the same.
    const bool one = start == 1;
    return page("Reading a distance-time graph")
        .show(centred(Node(graph).named("dtg")))
        .step("Time runs along the bottom. Until the journey starts, no distance is covered, so look for where the "
              "line leaves the time axis. The red dot marks it.",
              (one ? maths("{} hour", start) : maths("{} hours", start)).named("starttimemc"))
        .answer(one ? text("The journey starts at {} hour.", start) : text("The journey starts at {} hours.", start));
}

Page atThreeHours(const ratio14& q)
{
    // There are just two outcomes: whatever is not a stop is described as getting steeper, so a
    // journey that slowed down at 3 hours would need a third text.
    const bool stops = q.journey().stopsAtThree;
    return page("What the gradient of a distance-time graph means")
        .show(centred(Node(q.dtg()).named("dtg")))
        .step("The gradient of a distance-time graph is the speed: a flat line covers no distance, and a steeper "
              "line covers more distance each hour.",
              text(stops ? "At 3 hours, the gradient of the line changes to 0. This implies that they are no longer "
                           "travelling as time passes and have therefore stopped."
                         : "At 3 hours, the gradient of the line gets steeper. This implies that they are travelling "
                           "faster as time passes and have therefore accelerated.")
                  .named("working1"))
        .answer(text(stops ? "They stop" : "They go faster"));
}

Page speedOfStretch(const ratio14& q)
{
    const Journey& journey = q.journey();
    // With corners at (1, 20) and (3, 80), the distance is 80 - 20 = 60 and the time is 3 - 1 = 2,
    // so the last step reads 60 ÷ 2 = 30. The 30 is taken from journey.speed() and not divided
    // here, so the triangle must lie on the stretch which that speed describes.
    const double distance = journey.triangleTo.y - journey.triangleFrom.y;
    const double time = journey.triangleTo.x - journey.triangleFrom.x;
    Chart graph = q.dtg();
    graph.gradientTriangle(journey.triangleFrom, journey.triangleTo, text("{} hours", time), text("{} km", distance));
    return page("Speed from a distance-time graph")
        .show(centred(Node(graph).named("gradientvalues")))
        .step("Draw a triangle under stretch A, with its corners where the line crosses the grid. Its height is a "
              "distance and its width a time.",
              column({text("distance = {} km", maths("{}", distance).named("working1")),
                      text("time = {} hours", maths("{}", time).named("working2"))}))
        .step("Speed is distance ÷ time, which is the gradient of the line.",
              maths("{} ÷ {} = {}", distance, time, journey.speed()))
        .answer(text("{} km/h", maths("{}", journey.speed()).named("working3")));
}

} // namespace

REGISTER_PAGE(313, startTime);
REGISTER_PAGE(314, atThreeHours);
REGISTER_PAGE(315, speedOfStretch);

} // namespace mp
