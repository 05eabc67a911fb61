/*
 * Draws one of two velocity curves and one of two sets of strips, then asks for a trapezium
 * estimate of the distance and whether it is too small or too large. The drawn curve, its strips
 * and the expected answer all come from velocity and stripEdges, so the picture and the marking
 * agree. Both fields must be drawn before curveGraph or estimate is called, since they decide what
 * those return.
 */
#include "questions/algebra_b/areaundergraph2.h"

#include "sheet/coordinate_grid.h"

namespace mp {

// At 0, 2, 4, 6 and 8 seconds, curve 1 gives 0, 3, 4, 3, 0 and curve 2 gives 5, 2, 1, 2, 5, all
// within the graph's height of 6.
double areaundergraph2::velocity(double time) const
{
    // Both curves meet the grid's crossings every 2 seconds, so each strip's sides can be read exactly.
    return question134var1 == 1 ? time * (8 - time) / 4 : 1 + (time - 4) * (time - 4) / 4;
}

// The edges rise and include both ends, so there is one more edge than there are strips.
std::vector<double> areaundergraph2::stripEdges() const
{
    return question134var2 == 1 ? std::vector<double>{0, 2, 4, 6, 8} : std::vector<double>{0, 2, 4, 6};
}

double areaundergraph2::estimate() const
{
    const std::vector<double> edges = stripEdges();
    double total = 0;
    // Starts at 1 because each strip needs the edge before it. Curve 1 with four strips gives 3 +
    // 7 + 7 + 3 = 20; curve 2 with three gives 7 + 3 + 3 = 13.
    for (std::size_t i = 1; i < edges.size(); ++i)
        total += (velocity(edges[i - 1]) + velocity(edges[i])) / 2 * (edges[i] - edges[i - 1]);
    return total;
}

Node areaundergraph2::curveGraph(double width, double height) const
{
    Chart graph(CoordinateGrid({.low = 0, .high = 8, .numberStep = 1, .lineStep = 1, .title = text("Time (s)")},
                               {.low = 0, .high = 6, .numberStep = 1, .lineStep = 1, .title = text("Velocity (m/s)")},
                               width, height));
    graph.strips([this](double t) { return velocity(t); }, stripEdges());
    graph.curve([this](double t) { return velocity(t); });
    return graph;
}

void areaundergraph2::setupquestion()
{
    question134var1 = randomInRange(question134lowhigh1);
    question134var2 = randomInRange(question134lowhigh1);

    sayBeside(Node(curveGraph(330, 250)).named("velocitytimegraph"), text("The graph shows the velocity of a runner."));
    ask(text(question134var2 == 1
                 ? "Calculate an estimate of the distance travelled between 0 and 8 seconds using 4 strips."
                 : "Calculate an estimate of the distance travelled between 0 and 6 seconds using 3 strips.")
            .named("question1"),
        box("input1", digitsPointAndMinus, 4))
        .hint(text("Make each strip a trapezium 2 seconds wide."))
        .equals(estimate())
        .page(503);
    // The options stand in the order of the curve numbers: curve 1 makes the estimate too small,
    // curve 2 too large. Changing either order alone would mark the wrong option.
    const Choice choice = Choice("wordselection", {text("Under-estimate"), text("Over-estimate")}).optionsNamed("word");
    // A wrong choice is crossed, and the right one is not picked out.
    ask(text("Is your estimate an under-estimate or an over-estimate?"), choice)
        .isOption(question134var1)
        .keepsOptionHidden()
        .showsWords()
        .page(504);
}

REGISTER_QUESTION(areaundergraph2);

} // namespace mp
