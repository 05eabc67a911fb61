/*
 * Asks for the length of a circle's diameter from the coordinates of its ends, twice, with one
 * diameter that falls from X to Y and one that rises. The same figure code can also show the
 * right-angled triangle behind the calculation.
 */
#include "questions/geometry_a/pythagoras3.h"

#include "sheet/figure.h"

#include <algorithm>

namespace mp {

Node pythagoras3::Diameter::figure(bool withSteps) const
{
    const Point step = to - from;
    // Y is placed on a unit circle at the real slope, held between 25 and 65 degrees so that the
    // triangle never gets too thin. A step of (17, -1) falls by about 3 degrees but is drawn
    // falling by 25. This counts on Y lying to the right of X.
    const Point end = polar(1, std::copysign(std::clamp(std::abs(direction(step)), 25.0, 65.0), step.y));
    const Point start = end * -1;
    // Level with X and straight above or below Y, this point also lies on the circle, as the right
    // angle over a diameter must.
    const Point corner{end.x, start.y};

    Figure drawing(150, 150);
    drawing.circle({}, 1, withSteps ? Ink::None : Ink::Tint, withSteps ? gridPen : outlinePen);
    if (withSteps) {
        drawing.polygon({start, corner, end}).rightAngle(start, corner, end);
        // The labels carry the real steps, not the drawn lengths. The downward step of a falling
        // diameter is negative, hence std::abs.
        drawing.label(midpoint(start, corner), step.x, {0, -step.y})
            .label(midpoint(corner, end), std::abs(step.y), {1, 0});
        // Scaling by step.y switches the side of the label between rising and falling lines, as
        // the corner changes sides too.
        drawing.label({}, "c", perpendicular(end) * step.y);
    }
    const auto lettered = [&](const char* letter, Point point, const char* name) {
        return text("{} {}", letter, text("({},{})", point.x, point.y).named(withSteps ? name : ""));
    };
    drawing.line({start, end}, {Ink::Accent, 2.6}).dot(start).dot(end);
    drawing.label(start, lettered("X", from, "working1"), {-1, start.y / 4})
        .label(end, lettered("Y", to, "working2"), {1, end.y / 4});
    return notToScale(drawing);
}

void pythagoras3::setupquestion()
{
    // The ranges keep X left of Y in both pairs. The first Y is at least 1 lower than its X and
    // the second at least 4 higher, so no step is zero and each triangle has an area.
    U3qu14e = randomInRange({1, 10});
    U3qu14f = randomInRange({11, 20});
    U3qu14g = randomInRange({11, 18});
    U3qu14h = randomInRange({1, 10});
    U3qu14i = randomInRange({-10, -2});
    U3qu14j = randomInRange({-10, -2});
    U3qu14k = randomInRange({2, 10});
    U3qu14l = randomInRange({2, 10});

    // Both parts share this wording and differ only in their points, names and page. X (1, 11) and
    // Y (13, 6) are 12 across and 5 down, so the value is 13.
    const auto measure = [](const Diameter& ends, const char* prompt, const char* box, const char* shown, int page) {
        return Measure{.prompt =
                           text("A circle has a diameter of XY. If the coordinates of X and Y are ({},{}) and ({},{}) "
                                "respectively, what is the length of the diameter?",
                                ends.from.x, ends.from.y, ends.to.x, ends.to.y)
                               .named(prompt),
                       .figure = ends.figure(),
                       .unknown = text("XY"),
                       .unit = "",
                       .box = box,
                       .shown = shown,
                       .value = length(ends.to - ends.from),
                       .page = page};
    };
    askSideBySide(measure(first(), "pythagqu3", "pythaginput3", "U3hqu14ans3", 277),
                  measure(second(), "pythagqu3b", "pythaginput3b", "U3hqu14ans3b", 278));
}

REGISTER_QUESTION(pythagoras3);

} // namespace mp
