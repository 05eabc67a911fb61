#include "questions/question_clip.h"
#include "sheet/coordinate_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mp {
namespace {

// The key: the four kinds of proportion, each with the sketch of its graph.
struct Kind {
    const char* name; // after "y ∝ "
    double (*y)(double);
};

const std::array<Kind, 4> kinds{{
    {"x", [](double x) { return x; }},
    {"x^2", [](double x) { return x * x / 4; }},
    {"√x", [](double x) { return 2 * std::sqrt(x); }},
    {"{}", [](double x) { return 1 / x; }},
}};

// Which kind each of the three graphs shows, for each arrangement.
constexpr std::array<std::array<int, 3>, 8> arrangements{{
    {1, 2, 4},
    {2, 1, 3},
    {3, 1, 2},
    {4, 2, 1},
    {1, 3, 2},
    {2, 3, 4},
    {3, 4, 1},
    {4, 1, 2},
}};

// A sketch: axes without a scale, and the curve from the origin or, for 1/x, from the top edge.
Node sketch(int kind)
{
    const GridAxis x{0, 4, 10, 0, 0, text("x")};
    const GridAxis y{0, 4, 10, 0, 0, text("y")};
    Chart chart(CoordinateGrid(x, y, 130, 130));
    chart.curve(kinds.at(static_cast<std::size_t>(kind - 1)).y, kind == 4 ? 0.25 : 0, 4);
    return chart;
}

Node kindName(int kind)
{
    return kind == 4 ? maths("y ∝ {}", frac(maths("1"), maths("x"))) : maths("y ∝ {}", kinds[kind - 1].name);
}

} // namespace

// Naming the kind of proportion that each of three sketched graphs shows.
class ratio12 : public QuestionClip
{
public:
    int U3qu11; // the arrangement of the three graphs

private:
    void setupquestion() override
    {
        U3qu11 = randomInRange({1, 8});
        names = {"question", "dinput", "U3hqu10ans", 7};
        std::vector<std::vector<Node>> key;
        for (int kind = 1; kind <= 4; ++kind)
            key.push_back({text("*{}*", kind), kindName(kind)});
        // The three graphs are judged together: one empty box leaves all of them unmarked.
        blankAsOneGroup();
        say(column({text("Key: four kinds of proportion, each with its number."),
                    table(key, {.ruled = false, .align = Align::Start, .padding = {12, 3}}),
                    text("Type the number of the kind of proportion that each graph shows.")},
                   8));
        sayInColumns(3);
        const Control first = box(digitsPointAndMinus, 2);
        const Control second = box(digitsPointAndMinus, 2);
        const Control third = box(digitsPointAndMinus, 2);
        const std::array<int, 3>& shown = arrangements.at(static_cast<std::size_t>(U3qu11 - 1));
        int graph = 1;
        for (const Control& each : {first, second, third}) {
            ask(column({sketch(shown[graph - 1]).named("Proportiongraph" + std::to_string(graph)),
                        text("Graph {}", graph)},
                       4, Align::Centre),
                each)
                .equals(shown[graph - 1]);
            ++graph;
        }
    }
};

REGISTER_QUESTION(ratio12);

} // namespace mp
