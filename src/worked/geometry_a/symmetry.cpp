#include "questions/geometry_a/shapeprops3.h"
#include "sheet/animation.h"
#include "worked/page.h"

#include <algorithm>

namespace mp {
namespace {

constexpr Pen mirrorPen{Ink::Accent, 1.8, true};
constexpr double turnSeconds = 5;  // for the full turn
constexpr double pauseSeconds = 1; // before each part of it

// In the order of symmetricShape.
constexpr const char* whereTheMirrorsLie[] = {
    "Two mirror lines join opposite corners, and two join the middles of opposite sides.",
    "The only mirror line joins the middles of the two parallel sides.",
    "No fold works. A diagonal looks as if it might, but the folded half misses the other half, as the dashed "
    "outline shows.",
    "Each mirror line joins a corner to the middle of the opposite side, so there is one for each corner.",
};

// The distance from the origin to the farthest corner, which sets the scale for lines, circle and
// dot. The shape needs at least one corner, as the maximum of an empty range is undefined.
double reachOf(const PlaneShape& shape)
{
    return length(std::ranges::max(shape.corners, {}, length));
}

Node withMirrorLines(const SymmetricShape& symmetric)
{
    const std::vector<Point>& corners = symmetric.shape.corners;
    Figure figure(340, 250);
    figure.polygon(corners);
    // A line has two ends, so an even number is spread over half a turn: four lines stand at 90°,
    // 45°, 0° and -45°, where steps of a full turn would draw two lines twice. Three lines step by
    // 120°, to 90°, -30° and -150°.
    for (int line = 0; line < symmetric.mirrorLines; ++line) {
        // Of an odd number of lines, each is numbered at the end that passes through a corner.
        const double angle = 90 - line * (symmetric.mirrorLines % 2 ? 360.0 : 180.0) / symmetric.mirrorLines;
        // A factor above 1 carries the line and its number past the corners. A single line runs to
        // the middles of sides, which lie nearer, so it is shorter.
        const Point end = polar(reachOf(symmetric.shape) * (symmetric.mirrorLines == 1 ? 0.7 : 1.12), angle);
        figure.line({end * -1, end}, mirrorPen).label(end, Node(line + 1).bold().inked(Ink::Accent), end);
    }
    if (symmetric.mirrorLines == 0) {
        // Reflects corner 0 in the diagonal through corner 1 and the origin, by doubling its
        // projection on the line and subtracting the corner. If the line ran along (1, 0), the
        // corner (3, 2) would land on (3, -2). This branch needs four corners.
        const Point fold = unit(corners[1]);
        const Point folded = fold * (2 * dot(corners[0], fold)) - corners[0];
        figure.line({corners[1], corners[3]}, markPen).line({corners[1], folded, corners[3]}, hiddenPen);
    }
    return figure;
}

// The shape turns once over its own outline, and rests wherever it fits.
Animation turning(const SymmetricShape& symmetric)
{
    // Order 4 gives parts of 1 + 5 ÷ 4 = 2.25 seconds, 9 in all. The order must be at least 1.
    const double each = pauseSeconds + turnSeconds / symmetric.order;
    // The frame function holds the shape by reference and is called after turning() has returned,
    // so the shape must outlive the animation.
    const auto frame = [&symmetric, each](double time) {
        double fits = 0;
        for (int fit = 0; fit < symmetric.order; ++fit)
            fits += eased(time, fit * each + pauseSeconds, (fit + 1) * each);
        std::vector<Point> turned = symmetric.shape.corners;
        // Each frame starts again from the original corners, so rounding errors don't build up.
        for (Point& corner : turned)
            corner = polar(length(corner), direction(corner) - 360 * fits / symmetric.order);

        const double reach = reachOf(symmetric.shape);
        Figure figure(240, 240);
        figure.circle({}, 1.08 * reach, Ink::None, gridPen).polygon(turned);
        figure.polygon(symmetric.shape.corners, Ink::None, hiddenPen).dot({});
        // The dot rides near corner 1 of the turning copy; without it, a fit would look the same
        // as the start.
        figure.circle(turned[1] * 0.78, 0.06 * reach, Ink::Accent, noPen);
        // The cast drops the fraction, so the count goes up only when a part of the turn is
        // complete.
        const Node count = text("Times it has fitted: {}", Node(static_cast<int>(fits)).bold().named("rotationcount"));
        return row({figure, atLeast({180, 0}, count)}, 30);
    };
    return {.seconds = symmetric.order * each, .frame = frame, .playsAtOnce = true};
}

Node titled(const SymmetricShape& symmetric, Node picture)
{
    return column({text(symmetric.shape.name).bold().named("working1"), picture.named("shapes3")}, 8);
}

Page linesOfSymmetry(const shapeprops3& q)
{
    const SymmetricShape& symmetric = symmetricShape(q.U3fqu1c);
    const int lines = symmetric.mirrorLines;
    return page("Lines of symmetry")
        .show(titled(symmetric, withMirrorLines(symmetric)))
        .step("A line of symmetry is a mirror line. Fold the shape along it, and the two halves match exactly.")
        .step(whereTheMirrorsLie[q.U3fqu1c - 1])
        .answer(working(2, "{} {} of symmetry", lines, lines == 1 ? "line" : "lines"));
}

Page rotationalSymmetry(const shapeprops3& q)
{
    const SymmetricShape& symmetric = symmetricShape(q.U3fqu1c);
    const int order = symmetric.order;
    return page("Rotational symmetry")
        .show(titled(symmetric, column({Node(turning(symmetric)).named("shapemovie")})))
        .step("Turn the shape once about its centre. The order is the number of times that it fits its own outline.")
        .step(order == 1
                  ? text("It fits only when it is back at the start. That counts as once, so the order is 1, not 0.")
                  : text("It fits after every {}°, which is {} times in the full turn.", 360 / order, order))
        .answer(working(2, "Order {} rotational symmetry", order));
}

} // namespace

REGISTER_PAGE(364, linesOfSymmetry);
REGISTER_PAGE(365, rotationalSymmetry);

} // namespace mp
