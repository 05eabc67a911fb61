/*
 * Picks one of three fixed journeys, draws it as a distance-time graph and asks for its start,
 * what happens at 3 hours and the speed on stretch A. The graph and the expected answers both come
 * from journey(), so U2qu13a must be drawn before either is used.
 */
#include "questions/ratio/ratio14.h"

#include "sheet/input.h"

#include <array>

namespace mp {
namespace {

// Every corner and both ends of each triangle stand on crossings of the half-hour and kilometre lines.
const std::array<Journey, 3> journeys{{
    {{{0, 0}, {3, 6}, {6, 6}}, true, {0, 0}, {3, 6}, {0, 0}, {2.5, 5}},
    {{{1, 0}, {3, 2}, {5, 8}, {6, 8}}, false, {3, 2}, {5, 8}, {3, 2}, {5, 8}},
    // It stops at 3 hours, so its stretch of speed 3 is a later one.
    {{{2, 0}, {3, 3}, {4, 3}, {6, 9}}, true, {4, 3}, {6, 9}, {4, 3}, {6, 9}},
}};

} // namespace

const Journey& ratio14::journey() const
{
    // Journeys are numbered from 1 but the array from 0, and at() throws for a number outside 1 to
    // 3.
    return journeys.at(static_cast<std::size_t>(U2qu13a - 1));
}

Chart ratio14::dtg() const
{
    const GridAxis hours{0, 6, 1, 0.5, 0, {}, text("Time (hours)")};
    const GridAxis kilometres{0, 10, 1, 1, 0, {}, text("Distance (km)")};
    Chart graph(CoordinateGrid(hours, kilometres, 400, 250));
    graph.polyline(journey().path);
    graph.label(midpoint(journey().from, journey().to), text("*A*").inked(Ink::Accent), {-1, 1});
    return graph;
}

void ratio14::setupquestion()
{
    U2qu13a = randomInRange({1, 3});
    names = {"question", "U2qu13ansbox", "U2hqu13ans"};
    say(column({text("The graph shows a journey."), centred(Node(dtg()).named("dtg"))}, 8));
    ask(text("At what time does the journey start?"), text("{} hours", box("U2qu13ansbox1", digitsPointAndMinus, 3)))
        .equals(journey().start())
        .page(313);
    // The order of the options must match the 1 and 2 below. Journey 2 goes from 1 to 3 km/h at 3
    // hours, so its answer is the second option.
    ask(text("What happens at 3 hours?"),
        Choice("U2qu13ansbox2", {text("They stop"), text("They go faster")}).optionsNamed("dtgbutton"))
        .isOption(journey().stopsAtThree ? 1 : 2)
        .keepsOptionHidden()
        .showsWords()
        .page(314);
    ask(text("What is the speed on the stretch marked A?"),
        text("{} km/h", box("U2qu13ansbox3", digitsPointAndMinus, 3)))
        .equals(journey().speed())
        .page(315);
}

REGISTER_QUESTION(ratio14);

} // namespace mp
