#include "questions/algebra_a/equations3.h"

#include "sheet/coordinate_grid.h"

namespace mp {
namespace {

// A straight line y = mx + c, and where on it its name stands, clear of the other line and of the crossing.
struct Line {
    const char* function;
    double gradient;
    double intercept;
    double labelAt; // its x
    Point labelWay;
};

struct LinePair {
    Line f;
    Line g;
    Point crossing;
};

constexpr Point above{0, 1};
constexpr Point below{0, -1};
constexpr Point left{-1, 0};
constexpr Point right{1, 0};

const std::array<LinePair, 4> pairs{{
    {{"f(x) = 2x - 2", 2, -2, 3.5, right}, {"g(x) = 2", 0, 2, 4.5, above}, {2, 2}},
    {{"f(x) = -x + 1", -1, 1, 5, right}, {"g(x) = -2", 0, -2, 4.5, above}, {3, -2}},
    {{"f(x) = 2x - 2", 2, -2, 3.5, right}, {"g(x) = -2x + 2", -2, 2, 3.5, left}, {1, 0}},
    {{"f(x) = 2x - 7", 2, -7, 5.5, left}, {"g(x) = -x - 1", -1, -1, 4, right}, {2, -3}},
}};

const LinePair& pairOf(int scenario)
{
    return pairs.at(scenario - 1);
}

} // namespace

Point equations3::crossing() const
{
    return pairOf(U2fqu10p).crossing;
}

Node equations3::eqngraph1(bool marksCrossing) const
{
    // Every pair crosses at whole numbers inside these axes, and each line reaches an edge.
    Chart graph(CoordinateGrid({-2, 6, 1, 1}, {-6, 6, 1, 1}, 26));
    const LinePair& pair = pairOf(U2fqu10p);
    const Pen second{Ink::Red, 2.2};
    for (const auto& [line, pen, name] :
         {std::tuple{pair.f, plotPen, "y = f(x)"}, std::tuple{pair.g, second, "y = g(x)"}}) {
        graph.curve([&line](double x) { return line.gradient * x + line.intercept; }, pen);
        graph.label({line.labelAt, line.gradient * line.labelAt + line.intercept}, maths(name), line.labelWay);
    }
    if (marksCrossing)
        graph.readUp(pair.crossing).point(pair.crossing, PointStyle::Dot, Ink::Text);
    return Node(graph).named("eqngraph1");
}

void equations3::setupquestion()
{
    U2fqu10p = randomInRange({1, 4});
    const LinePair& pair = pairOf(U2fqu10p);

    sayBeside(eqngraph1(false),
              column({text("The graph shows the straight lines $y = f(x)$ and $y = g(x)$, where"),
                      maths(pair.f.function).named("U2fqu10box5"), maths(pair.g.function).named("U2fqu10box6")},
                     10));
    names = {.box = "U2fqu10ansbox", .shown = "U2fqu10ans"};
    ask(text("Use the graph to solve the equation $f(x) = g(x)$."), maths("x = {}", box(digitsPointAndMinus)))
        .equals(pair.crossing.x)
        .page(98);
}

REGISTER_QUESTION(equations3);

} // namespace mp
