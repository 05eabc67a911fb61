#include "questions/algebra_b/straightline1.h"

#include "sheet/coordinate_grid.h"

namespace mp {
namespace {

const std::array<FixedLine, 5> fixedLines{{
    // The first accepted text is the model entry.
    // Each triangle keeps clear of the axes, so that its lengths can stand beside it.
    {1, 1, {"1x+1", "x+1", "1+x", "1+1x"}, {1, 2}, {3, 4}},
    {-2, -6, {"-2x-6", "-6-2x"}, {-5, 4}, {-3, 0}},
    {0.5, -1, {"0.5x-1", "-1+0.5x"}, {-4, -3}, {-2, -2}},
    {3, -10, {"3x-10", "-10+3x"}, {1, -7}, {3, -1}},
    {-1, 3, {"-x+3", "-1x+3", "3-x", "3-1x"}, {-5, 8}, {-3, 6}},
}};

constexpr Filter equationCharacters{"0123456789x.^+-()"};
constexpr Filter numberCharacters{"0123456789.^+-()"};

} // namespace

const FixedLine& straightline1::line() const
{
    return fixedLines.at(U2fqu13d - 1);
}

Node straightline1::linegraph(double height, Marked marked) const
{
    // The y-axis reaches -10, where line 4 crosses it, and every line meets the grid's crossings.
    // A smaller graph numbers every other line across, or its numbers would run together.
    const double across = height < 300 ? 2 : 1;
    const FixedLine& shown = line();
    // A triangle's rise that stands near the y-axis, on its left, has its length beside it towards the axis: the
    // axis's numbers then stand on its right, out of that length's way.
    GridAxis up{-10, 10, 2, 1};
    up.numbersAfter = marked.gradient && shown.to.x < 0 && shown.to.x >= -2 && shown.to.x > shown.from.x;
    Chart graph(CoordinateGrid({-5, 5, across, 1}, up, 0.75 * height, height));
    graph.curve([&](double x) { return shown.gradient * x + shown.intercept; });
    if (marked.gradient) {
        const double rise = shown.to.y - shown.from.y;
        graph.gradientTriangle(shown.from, shown.to, Node(shown.to.x - shown.from.x), Node(std::abs(rise)));
    }
    if (marked.intercept)
        graph.point({0, shown.intercept}, PointStyle::Dot, Ink::Red);
    return graph;
}

void straightline1::setupquestion()
{
    names = {"U2fqu13qu", "U2fqu13ansbox", "U2fqu13ans", 3};
    U2fqu13d = randomInRange(lowhighU2fqu13d);
    do {
        U2fqu13e = randomInRange(lowhighU2fqu13e);
        U2fqu13f = randomInRange(lowhighU2fqu13f);
    } while (U2fqu13e == 0 || U2fqu13f == 0);

    const FixedLine& shown = line();
    sayBeside(Node(linegraph(400)).named("linegraph"), text("The graph shows a straight line."));
    ask(text("What is the equation of the line?"), maths("y = {}", box(equationCharacters, 8)))
        .equalsExpression(shown.accepted)
        .shows(maths(shown.expression()))
        .page(397);
    ask(text("What is its gradient, as a decimal?"), box(numberCharacters, 4)).equals(shown.gradient).page(398);
    ask(text("What is its y-intercept?"), box(numberCharacters, 4)).equals(shown.intercept).page(399);

    // The given line is not the one drawn, so it is asked beside the graph but under its own words.
    const Node given = text("Given that the equation of a straight line is {}, what is the value of the gradient and "
                            "of the y-intercept:",
                            maths("{}x + 2y = {}", 2 * U2fqu13e, 2 * U2fqu13f))
                           .named("U2fqu13qu4");
    ask(column({given, text("Gradient")}, 10), box(numberCharacters, 4)).equals(-U2fqu13e).page(400);
    ask(text("y-intercept"), box(numberCharacters, 4)).equals(U2fqu13f).page(401);
}

REGISTER_QUESTION(straightline1);

} // namespace mp
