/*
 * Sets a matching question: the plain graph of f, three graphs that each draw an image of f over
 * it, and a numbered list of four transformations. One random draw picks an arrangement, and
 * shown() supplies both the graphs to draw and the answers to expect, so the two agree.
 * Transformations are numbered from 1 by their place in transformations(), so reordering that list
 * changes the arrangements, the printed numbers and the pages together.
 */
#include "questions/algebra_b/graphtransformations1.h"

#include "sheet/coordinate_grid.h"

namespace mp {
namespace {

// The transformation in each of the three graphs, arrangement by arrangement. Only the third shows the fourth.
constexpr std::array<std::array<int, 3>, 6> arrangements{{
    {1, 2, 3},
    {1, 3, 2},
    {2, 1, 4},
    {2, 3, 1},
    {3, 1, 2},
    {3, 2, 1},
}};

constexpr std::array<const char*, 3> graphLetters{"A", "B", "C"};

} // namespace

const std::array<GraphTransformation, 4>& graphtransformations1::transformations()
{
    // The vertex is stored beside the rule, not worked out from it, so change both together: f(x -
    // 3) takes its lowest value -4 where x - 3 = 1, hence (4, -4). The lambdas capture nothing,
    // which lets them convert to plain function pointers.
    static const std::array<GraphTransformation, 4> list{{
        {"y = f(x) + 3", "a translation 3 up", [](double (*g)(double), double x) { return g(x) + 3; }, {1, -1}},
        {"y = f(x - 3)",
         "a translation 3 to the right",
         [](double (*g)(double), double x) { return g(x - 3); },
         {4, -4}},
        {"y = -f(x)", "a reflection in the x-axis", [](double (*g)(double), double x) { return -g(x); }, {1, 4}},
        {"y = f(-x)", "a reflection in the y-axis", [](double (*g)(double), double x) { return g(-x); }, {-1, -4}},
    }};
    return list;
}

std::array<int, 3> graphtransformations1::shown() const
{
    return arrangements.at(U3qu18 - 1);
}

Node graphtransformations1::graph(int transformation, double size, bool marksVertex)
{
    // From -4 to 6 across, which holds every vertex and crossing, and a little taller than wide: four in a row are
    // small, and so they keep -2 clear of the 0 beside it and of the -2 below it.
    Chart chart(CoordinateGrid({-4, 6, 2, 1}, {-6, 6, 2, 1}, size, size * 1.4));
    // 0 has to return here, since the lookup below subtracts 1 from the number.
    if (transformation == 0)
        return chart.curve(f);
    const GraphTransformation& t = transformations().at(transformation - 1);
    // The captured reference stays valid after the return because the list is static.
    chart.curve(f, guidePen).curve([&t](double x) { return t.apply(f, x); });
    if (marksVertex)
        chart.point(vertex, PointStyle::Dot, Ink::Muted).point(t.vertex, PointStyle::Dot, Ink::Red);
    return chart;
}

void graphtransformations1::setupquestion()
{
    names = {"quadgraph", "qginput", "U3hqu18ans", 1};
    U3qu18 = randomInRange(lowhighU3qu18);

    const auto captioned = [](Node graph, Node caption, int clip) {
        return column({std::move(graph), std::move(caption)}, 4, Align::Centre)
            .named("quadgraph" + std::to_string(clip));
    };
    std::vector<Node> graphs{captioned(graph(0, 120), maths("y = f(x)"), 1)};
    const std::array<int, 3> answers = shown();
    // Clip 1 is the plain graph, so graph A, at i = 0, becomes quadgraph2.
    for (std::size_t i = 0; i < answers.size(); ++i)
        graphs.push_back(
            captioned(graph(answers[i], 120), text("Graph *{}*", graphLetters[i]), static_cast<int>(i) + 2));
    std::vector<Node> list;
    int number = 0;
    for (const GraphTransformation& t : transformations())
        list.push_back(text("{}.  {}", ++number, maths(t.equation)));
    sayInColumns(3, column({text("The first graph is $y = f(x)$. Each of graphs *A*, *B* and *C* is a transformation "
                                 "of it, drawn over $y = f(x)$ dashed."),
                            row(graphs, 12), row({text("The transformations:"), row(list, 32)}, 20)},
                           10));
    // An answer of 3 leads to page 173.
    for (std::size_t i = 0; i < answers.size(); ++i)
        ask(text("Which transformation gives graph *{}*?", graphLetters[i]), box(digitsPointAndMinus, 2))
            .equals(answers[i])
            .blankWhen(anyEmpty)
            .page(170 + answers[i]);
}

REGISTER_QUESTION(graphtransformations1);

} // namespace mp
