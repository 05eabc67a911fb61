#include "questions/algebra_a/inequality3.h"

#include "questions/algebra_a/shaded_region.h"

#include <array>

namespace mp {
namespace {

// The ten inequalities that may be chosen. Some are true all over a region without being one of its edges, such as
// x ≥ -3 of the rectangle, so the question asks for the edges.
constexpr std::array<const char*, 10> labels{
    "y ≤ x + 2", "y ≥ 0", "x ≤ 4", "y ≤ 3", "x + y ≤ 6", "x ≥ 0", "y ≥ x", "x ≥ -3", "y ≤ 2", "y ≤ -1",
};

// Each region: its corners, its edges, and the inequalities of those edges, as the choice's value.
struct Region {
    std::vector<Point> corners;
    std::vector<Boundary> edges;
    const char* chosen;
};

const std::array<Region, 4> regions{{
    {{{-2, 0}, {6, 0}, {2, 4}}, {{-1, 1, 2}, {0, 1, 0}, {1, 1, 6}}, "1,2,5"},
    {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}, {{0, 1, 0}, {1, 0, 4}, {0, 1, 3}, {1, 0, 0}}, "2,3,4,6"},
    // The quarter of the plane runs on past the edge of the grid.
    {{{0, 0}, {7, 0}, {7, 5}, {0, 5}}, {{0, 1, 0}, {1, 0, 0}}, "2,6"},
    {{{-3, -3}, {-3, 2}, {2, 2}}, {{-1, 1, 0}, {1, 0, -3}, {0, 1, 2}}, "7,8,9"},
}};

} // namespace

Node inequality3::region(int picture)
{
    const Region& shown = regions.at(picture - 1);
    return shadedRegion(shown.corners, shown.edges, "inequgraph");
}

void inequality3::setupquestion()
{
    U2qu15a = randomInRange({1, 4});

    std::vector<Node> options;
    for (const char* label : labels)
        options.push_back(atLeast({92, 0}, maths(label)));
    const Choice choice = Choice("u2qu15select", options, Choose::Several).optionsNamed("inequ2dot");
    const auto& o = choice.options();
    ask(text("Choose *all* the inequalities that form the edges of the shaded region, and no others."),
        table({{o[0], o[5]}, {o[1], o[6]}, {o[2], o[7]}, {o[3], o[8]}, {o[4], o[9]}},
              {.ruled = false, .padding = {4, 3}}))
        .figure(region(U2qu15a))
        .hint(U2qu15a == 3 ? text("The region goes on past the edges of the grid.") : Node())
        .matches({regions.at(U2qu15a - 1).chosen})
        .showsWords();
}

REGISTER_QUESTION(inequality3);

} // namespace mp
