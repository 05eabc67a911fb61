/*
 * Builds the worked solutions that read a distance or a velocity from the area under a
 * velocity-time graph. For graphs made of straight lines, one page adds the areas of the pieces
 * and another works back from a known distance to the velocity. For a curve, one page estimates
 * the area with trapezia and another says whether that estimate is too small or too large. The
 * graphs and their values come from the question objects, and the pages turn them into sentences
 * and sums.
 */
#include "questions/algebra_b/areaundergraph.h"
#include "questions/algebra_b/areaundergraph2.h"
#include "worked/page.h"

namespace mp {
namespace {

// The area of one straight piece, named by its shape.
Node pieceArea(const GraphPiece& piece)
{
    const double width = piece.to - piece.from;
    // This test comes before the one for rectangles, so a piece with height 0 at both ends is
    // called a triangle of area 0. The larger height is the one that is not 0: from 0 up to 8 in 5
    // seconds gives ½ x 5 x 8 = 20.
    if (piece.startHeight == 0 || piece.endHeight == 0)
        return text("Triangle from {} to {} seconds: ½ x {} x {} = {}", piece.from, piece.to, width,
                    std::max(piece.startHeight, piece.endHeight), piece.area());
    if (piece.startHeight == piece.endHeight)
        return text("Rectangle from {} to {} seconds: {} x {} = {}", piece.from, piece.to, width, piece.startHeight,
                    piece.area());
    // Both heights are above or below 0 here and differ from each other, so the general formula is
    // needed.
    return text("Trapezium from {} to {} seconds: ½ x ({} + {}) x {} = {}", piece.from, piece.to, piece.startHeight,
                piece.endHeight, width, piece.area());
}

Page distanceFromGraph(const areaundergraph& q)
{
    // The sum in the last step names pieces 0 and 1, while total covers the whole list, so the two
    // agree only when there are exactly two pieces. With fewer, at() throws.
    const std::vector<GraphPiece> pieces = q.piecesAsked();
    std::vector<Node> areas;
    double total = 0;
    for (const GraphPiece& piece : pieces) {
        areas.push_back(pieceArea(piece));
        total += piece.area();
    }
    // The interval is taken to be ten seconds long, as the sentence adds 10 to its start.
    const int from = q.intervalStart();
    return page("The distance travelled is the area under a velocity-time graph")
        .show(centred(areaundergraph::journey(330, 190, pieces)).named("vtgraph"))
        .step(text("Velocity is the distance travelled each second, so the distance between {} and {} seconds is "
                   "the area under the graph between them, shaded.",
                   from, from + 10))
        .step("Split the area where the graph bends, into shapes whose areas have a formula.", column(areas, 8))
        .step("Add the areas. A velocity in metres per second for a time in seconds gives metres.",
              maths("{} + {} = {}", pieces.at(0).area(), pieces.at(1).area(), total))
        .answer(text("{} m", total));
}

Page velocityFromDistance(const areaundergraph& q)
{
    const int e = q.question134var3, v = q.question134var4;
    Page steps = page("Finding a velocity from the area under a graph");
    steps.show(centred(q.carGraph(330, 160, q.question134var2)));
    // In this case the base is 2e seconds, so the distance is ½ × 2e × v = e × v. With e = 4 and v
    // = 12 the distance is 48, and 2 × 48 ÷ 8 = 12. The end time has to be 15 + 2e for the
    // sentence to add up.
    if (q.question134var2 == 3)
        return steps
            .step("The shaded stretch is a triangle, so the distance is half the velocity times the time.",
                  working(1, "distance = ½ × velocity × time"))
            .step("Rearrange it for the velocity.", working(2, "velocity = 2 × distance ÷ time"))
            .step(text("The triangle's base runs from 15 to {} seconds: {} seconds.", q.endTime(), 2 * e),
                  working(3, "velocity = 2 × {} ÷ {}", e * v, 2 * e))
            .answer(working(4, "velocity = {}", v), "Velocity");
    // Case 1 lasts 5 seconds and the other remaining case 7. The distance shown is time × v, so
    // the division gives v back exactly: 60 ÷ 5 = 12.
    const int time = q.question134var2 == 1 ? 5 : 7;
    return steps
        .step("The shaded stretch is a rectangle, so the distance is the velocity times the time.",
              working(1, "distance = velocity × time"))
        .step("Rearrange it for the velocity.", working(2, "velocity = distance ÷ time"))
        .step(text("The stretch lasts {} seconds.", time), working(3, "velocity = {} ÷ {}", time * v, time))
        .answer(working(4, "velocity = {}", v), "Velocity");
}

Page stripEstimate(const areaundergraph2& q)
{
    const std::vector<double> edges = q.stripEdges();
    std::vector<Node> strips;
    std::string sum;
    // Each strip lies between two neighbouring edges, so counting starts at 1 and there is one
    // strip fewer than there are edges.
    for (std::size_t i = 1; i < edges.size(); ++i) {
        const double left = q.velocity(edges[i - 1]), right = q.velocity(edges[i]);
        // The width comes from the edges, but the printed line says 2, so the edges must be 2
        // seconds apart. Heights of 3 and 5 give an area of 8.
        const double area = (left + right) / 2 * (edges[i] - edges[i - 1]);
        strips.push_back(
            text("From {} to {} seconds: ½ x ({} + {}) x 2 = {}", edges[i - 1], edges[i], left, right, area));
        // The plus sign goes in front of every area but the first, so the sum neither starts nor
        // ends with one.
        sum += (sum.empty() ? "" : " + ") + numberText(area);
    }
    // The total printed is the question's own estimate, which has to equal the sum of the strips
    // listed here.
    return page("Estimating the area under a curve with trapezia")
        .show(centred(q.curveGraph(330, 250)).named("velocitytimegraph"))
        .step(text("Join the curve's heights every 2 seconds with straight lines. Each strip is then a trapezium, "
                   "whose area is half the sum of its parallel sides times its width."))
        .step("Read each side off the graph, where the curve crosses the grid.", column(strips, 8))
        .step("Add the strips to estimate the area, which is the distance.", maths("{} = {}", sum, q.estimate()))
        .answer(text("{} m", q.estimate()));
}

Page underOrOver(const areaundergraph2& q)
{
    // One flag picks the reason, the conclusion and the answer, so they cannot disagree. A
    // straight line joining two points of a curve that bends outwards lies below it, so each strip
    // misses some area.
    const bool under = q.question134var1 == 1;
    return page("Whether an estimate with trapezia is too small or too large")
        .show(centred(q.curveGraph(330, 250)))
        .step(text(under ? "The curve bends outwards, above the straight tops of the strips."
                         : "The curve bends inwards, below the straight tops of the strips."))
        .step(text(under ? "Since the area made by each of the strip is smaller than that which lies beneath the "
                           "graph, it is an under-estimate."
                         : "Since the area made by each of the strip is greater than that which lies beneath the "
                           "graph, it is an over-estimate.")
                  .named("working1"))
        .answer(text(under ? "Under-estimate" : "Over-estimate"));
}

} // namespace

REGISTER_PAGE(503, stripEstimate);
REGISTER_PAGE(504, underOrOver);
REGISTER_PAGE(501, distanceFromGraph);
REGISTER_PAGE(502, velocityFromDistance);

} // namespace mp
