/*
 * Works out the arcs and the final line of two compass constructions and hands them to one player.
 * A faulty construction only moves the point where the two arcs cross, and the radii and the line
 * drawn follow from that point.
 */
#include "questions/geometry_a/constructions.h"

#include "sheet/construction.h"

namespace mp {
namespace {

const char* secondArcCaption(bool faulty)
{
    return faulty ? "Set a new width, and draw another arc." : "Keep that width, and draw another arc.";
}

} // namespace

Animation angleBisector(bool faulty)
{
    constexpr Point vertex{100, 58};
    constexpr double angle = 70;
    constexpr double radius = 108;
    const Point lower = vertex + polar(radius, 0);
    const Point upper = vertex + polar(radius, angle);
    // The sum is the fourth corner of a rhombus, so both arcs have the radius 108 and the line
    // from the vertex halves the 70 degrees into 35. The faulty point lies at 14 degrees, clearly
    // off the bisector.
    const Point crossing = faulty ? vertex + polar(176, 14) : lower + upper - vertex;
    return playConstruction({{vertex + polar(220, 0), vertex, vertex + polar(220, angle)},
                             {{vertex, radius, -10, angle + 10, "Draw an arc across both arms."},
                              swingThrough(lower, crossing, "Draw an arc from where it cuts one arm."),
                              swingThrough(upper, crossing, secondArcCaption(faulty))},
                             vertex,
                             vertex + unit(crossing - vertex) * 225});
}

Animation perpendicularBisector(bool faulty)
{
    constexpr Point left{80, 140};
    constexpr Point right{240, 140};
    // The right point is above the middle, about 113 from both ends. The faulty one is about 138
    // from the left end and 75 from the right, so its line misses the middle.
    const Point crossing = faulty ? Point{202, 205} : Point{160, 220};
    // Each arc passes 14 degrees beyond the crossing and its mirror image below the line. For the
    // right crossing, at 45 degrees from the left end, the arc runs from 59 to -59.
    const double fromLeft = direction(crossing - left) + 14;
    const double fromRight = 180 - direction(crossing - right) + 14;
    return playConstruction(
        {{left, right},
         {{left, length(crossing - left), fromLeft, -fromLeft, "Draw an arc from one end of the line."},
          {right, length(crossing - right), fromRight - 180, -180 - fromRight, secondArcCaption(faulty)}},
         {crossing.x, 255},
         {crossing.x, 25}});
}

} // namespace mp
