/*
 * Shows two translations as arrows on squared paper and asks for each as a column vector.
 * setupquestion picks a state for each part, and move turns part and state into the step that both
 * the picture and the expected answer use.
 */
#include "questions/geometry_b/vector1.h"

#include "sheet/coordinate_grid.h"

#include <array>

namespace mp {
namespace {

// The translations that each part may show.
constexpr std::array<std::array<Point, 3>, 2> moves{{
    {{{2, 4}, {5, 2}, {5, 5}}},
    {{{2, -4}, {-2, 4}, {-3, -3}}},
}};

// The longest moves go 5 squares each way: from (1, 1), a step of (5, 5) ends at (6, 6), still
// inside the paper.
constexpr int columns = 7, rows = 7;

} // namespace

Point vector1::move(int part, int state)
{
    // Both numbers count from 1, and at throws if either is outside the table.
    return moves.at(part - 1).at(state - 1);
}

Figure vector1::translation(int part, int state)
{
    const Point step = move(part, state);
    // From a corner of the paper a square in, so that the arrow lies wholly on it.
    const Point from{step.x >= 0 ? 1.0 : columns - 1.0, step.y >= 0 ? 1.0 : rows - 1.0};
    Figure paper = squaredPaper(columns, rows, 26);
    return paper.dot(from, Ink::Accent).vectorArrow(from, from + step);
}

void vector1::setupquestion()
{
    U3qu9 = randomInRange({1, 3});
    U3qu9b = randomInRange({1, 3});
    say(text("Write each translation as a column vector: the move to the right on top (to the left is negative), "
             "and the move up below it (down is negative)."));
    for (const auto& [part, state, page] : {std::tuple{1, U3qu9, 443}, std::tuple{2, U3qu9b, 444}}) {
        // A step of (2, -4) starts at (1, 6), ends at (3, 2) and expects 2 over -4.
        const Point step = move(part, state);
        const Node picture = Node(translation(part, state)).named("vectorqu" + std::to_string(part));
        Part& asking = ask(maths("Translation = {}", vectorBoxes())).figure(picture);
        showsComponents(asking.equalsColumnVector(int(step.x), int(step.y)), int(step.x), int(step.y)).page(page);
    }
}

REGISTER_QUESTION(vector1);

} // namespace mp
