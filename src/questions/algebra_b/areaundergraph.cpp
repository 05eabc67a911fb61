/*
 * Asks for a distance from a velocity-time graph, then for an unknown velocity from a given
 * distance, both resting on distance being the area under the line. The first answer is summed
 * from the pieces of the graph inside the chosen ten seconds. The second starts from v and prints
 * the distance that it produces. Both graphs can also be drawn with areas shaded, but the question
 * itself asks for them plain.
 */
#include "questions/algebra_b/areaundergraph.h"

#include "sheet/coordinate_grid.h"

#include <array>

namespace mp {
namespace {

// The first graph's corners, on crossings of the grid: 30 m lies under it from 0 to 10 seconds, 65 m from 5 to
// 15 and 60 m from 10 to 20.
const std::vector<Point> journeyCorners{{0, 0}, {5, 2}, {10, 8}, {15, 8}, {20, 0}};

// Kept in step with intervalStart(): the entry chosen must name the same ten seconds that
// piecesAsked() collects.
const std::array<const char*, 3> intervalQuestions{
    "Calculate the distance travelled between 0 and 10 seconds.",
    "Calculate the distance travelled between 5 and 15 seconds.",
    "Calculate the distance travelled between 10 and 20 seconds.",
};

GridAxis timeAxis(double high)
{
    return {.low = 0, .high = high, .numberStep = 5, .lineStep = 1, .title = text("Time (s)")};
}

} // namespace

// Keeps the segments that lie wholly inside the ten seconds. Corners stand at every multiple of 5,
// so an interval from 0, 5 or 10 cuts no segment; one that crossed its edge would be left out, not
// trimmed. From 5 the pieces have areas 25 and 40, making 65.
std::vector<GraphPiece> areaundergraph::piecesAsked() const
{
    std::vector<GraphPiece> pieces;
    for (std::size_t i = 1; i < journeyCorners.size(); ++i) {
        const Point from = journeyCorners[i - 1], to = journeyCorners[i];
        if (from.x >= intervalStart() && to.x <= intervalStart() + 10)
            pieces.push_back({from.x, to.x, from.y, to.y});
    }
    return pieces;
}

// Each shaded piece is labelled with its area, so passing the pieces asked about reveals the
// working; with none, only the line is drawn.
Node areaundergraph::journey(double width, double height, const std::vector<GraphPiece>& shaded)
{
    Chart graph(CoordinateGrid(timeAxis(20),
                               {.low = 0, .high = 10, .numberStep = 2, .lineStep = 1, .title = text("Velocity (m/s)")},
                               width, height));
    for (const GraphPiece& piece : shaded)
        graph.shade({{piece.from, 0}, {piece.from, piece.startHeight}, {piece.to, piece.endHeight}, {piece.to, 0}});
    graph.polyline(journeyCorners);
    for (const GraphPiece& piece : shaded) {
        // The label stands at the piece's centre of area, which keeps clear of a triangle's sloping side.
        const double h1 = piece.startHeight, h2 = piece.endHeight, width = piece.to - piece.from;
        // The width here is the piece's own length in seconds and hides the chart's width. A piece
        // falling from 8 to 0 over 5 seconds gets its label 5/3 along and 8/3 up. At least one
        // height must be above 0, or the division is by zero.
        const Point centre{piece.from + width * (h1 + 2 * h2) / (3 * (h1 + h2)),
                           (h1 * h1 + h1 * h2 + h2 * h2) / (3 * (h1 + h2))};
        graph.label(centre, text("{}", piece.area()));
    }
    return graph;
}

// A shadedStretch of 0 shades nothing, and 1 to 3 pick the stretch that belongs to the velocity
// question of that number.
Node areaundergraph::carGraph(double width, double height, int shadedStretch) const
{
    const double end = endTime();
    // In units of v, which is not given: the velocity axis is marked at v alone.
    const std::vector<Point> corners{{0, 1}, {5, 1}, {6, 0.5}, {7, 0.5}, {8, 1}, {15, 1}, {end, 0}};
    Chart graph(CoordinateGrid(
        timeAxis(25), {.low = 0, .high = 1.5, .numberStep = 10, .lineStep = 0.25, .title = text("Velocity (m/s)")},
        width, height));
    // Same order as velocityQuestions; the dip between 5 and 8 seconds is not asked about, so it
    // has no entry.
    const std::array<std::vector<Point>, 3> stretches{{
        {{0, 0}, {0, 1}, {5, 1}, {5, 0}},
        {{8, 0}, {8, 1}, {15, 1}, {15, 0}},
        {{15, 0}, {15, 1}, {end, 0}},
    }};
    if (shadedStretch > 0)
        graph.shade(stretches.at(shadedStretch - 1));
    graph.polyline(corners);
    graph.yNumber(1, maths("v"));
    // The second velocity question starts at 8 seconds, which the axis, numbered in fives, leaves
    // unmarked.
    graph.xNumber(8, 8);
    // The end time is numbered unless the time axis already numbers it.
    if (endTime() % 5 != 0)
        graph.xNumber(end, Node(endTime()).named("dynamicbox1"));
    return graph;
}

// The first two draws are used as indices from 1 into lists of three, so their ranges must stay
// within 1 to 3.
void areaundergraph::setupquestion()
{
    question134var1 = randomInRange(question134lowhigh1);
    question134var2 = randomInRange(question134lowhigh2);
    question134var3 = randomInRange(question134lowhigh3);
    question134var4 = randomInRange(question134lowhigh4);
    const int e = question134var3, v = question134var4;

    sayBeside(journey(330, 180), text("The graph shows the velocity of a cyclist."));
    double distance = 0;
    for (const GraphPiece& piece : piecesAsked())
        distance += piece.area();
    ask(text(intervalQuestions.at(question134var1 - 1)).named("question1"), box("input1", digitsPointAndMinus, 4))
        .equals(distance)
        .page(501);

    sayBeside(carGraph(330, 150), text("The graph shows the velocity of a car. Distances are in metres."));
    // Each distance is the area of its stretch: 5 or 7 seconds at v, or a triangle of height v.
    // The triangle's area is e × v only if its base is 2e seconds, so endTime() has to agree with
    // that: e = 4 and v = 12 give 48 m from 15 to 23 seconds.
    const std::array<Node, 3> velocityQuestions{
        text("If the car travelled {} between 0 and 5 seconds, what is $v$?", 5 * v),
        text("If the car travelled {} between 8 and 15 seconds, what is $v$?", 7 * v),
        text("If the car travelled {}m between 15 and {} seconds, what is $v$?", e * v, endTime()),
    };
    ask(Node(velocityQuestions.at(question134var2 - 1)).named("question2"), box("input2", digitsPointAndMinus, 4))
        .equals(v)
        .page(502);
}

REGISTER_QUESTION(areaundergraph);

} // namespace mp
