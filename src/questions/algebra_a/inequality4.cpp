#include "questions/algebra_a/inequality4.h"

#include "questions/algebra_a/shaded_region.h"

#include <array>

namespace mp {
namespace {

// Each region is x ≥ 0, y ≥ 0 and one more, whose line ends on the axes: its inequality, the line ax + by = c,
// and the count of whole-number points on or inside the triangle, counted column by column.
struct Triangle {
    const char* third;
    Boundary edge;
    int points;
};

// The third picture is never shown.
const std::array<Triangle, 4> triangles{{
    {"2x + 3y ≤ 7", {2, 3, 7}, 8}, // columns of 3, 2, 2 and 1
    {"x + 2y ≤ 4", {1, 2, 4}, 9},  // 3, 2, 2, 1 and 1
    {},
    {"2x + 3y ≤ 6", {2, 3, 6}, 7}, // 3, 2, 1 and 1
}};

} // namespace

void inequality4::setupquestion()
{
    do
        U2qu15a = randomInRange({1, 4});
    while (U2qu15a == 3);
    const Triangle& shown = triangles.at(U2qu15a - 1);
    const Boundary edge = shown.edge;

    names.shown = "U2fqu10ans";
    sayBeside(
        shadedRegion({{0, 0}, {edge.c / edge.a, 0}, {0, edge.c / edge.b}}, {{0, 1, 0}, {1, 0, 0}, edge}, "inequgraph"),
        text("The shaded region is given by the inequalities $x$ ≥ 0, $y$ ≥ 0 and ${}$.", shown.third));
    ask(text("How many points with whole-number coordinates lie in the region or on its edges?"),
        box("U2fqu10ansbox1", digitsAndPoint, 3))
        .equals(shown.points);
}

REGISTER_QUESTION(inequality4);

} // namespace mp
