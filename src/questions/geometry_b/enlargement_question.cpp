/*
 * Picks three different enlargements from the list given to the constructor and asks for the
 * factor and centre of each, all read from one grid. The list is held as a span, so its array must
 * outlive the question. The answers come straight from the list, so each factor and centre must
 * agree with the corners in the triangle table.
 */
#include "questions/geometry_b/enlargement_question.h"

#include "sheet/lettered_triangle.h"
#include "sheet/stem.h"

#include <set>

namespace mp {
namespace {

// A triangle has no half-turn symmetry, so a factor and its negative never both fit.
constexpr std::array<std::array<Point, 3>, 12> triangles{{
    {{{1, 2}, {3, 2}, {1, 4}}},             // A
    {{{4, 4}, {8, 4}, {4, 8}}},             // B
    {{{0, 5}, {2, 5}, {0, 7}}},             // C
    {{{5, 1}, {6, 1}, {5, 2}}},             // D
    {{{-3, 8}, {-7, 8}, {-3, 4}}},          // E
    {{{-5, 2}, {-7, 2}, {-5, 0}}},          // F
    {{{-0.5, -1}, {-1.5, -1}, {-0.5, -2}}}, // G
    {{{4, -1}, {3, -1}, {4, -2}}},          // H
    {{{-2, -4}, {-6, -4}, {-2, -8}}},       // I
    {{{6, -5}, {8, -5}, {6, -7}}},          // J
    {{{8, -3}, {9, -3}, {8, -4}}},          // K
    {{{4, -5.5}, {5, -5.5}, {4, -6.5}}},    // L
}};

} // namespace

// Letters count from A, and at() throws for one beyond L.
const std::array<Point, 3>& EnlargementQuestion::triangle(char letter)
{
    return triangles.at(letter - 'A');
}

Node EnlargementQuestion::grid() const
{
    // The set keeps a letter once however many scenarios use it, so its triangle is drawn once.
    // The whole list is drawn, not just the three enlargements asked about.
    std::set<char> letters;
    for (const Enlargement& each : scenarios)
        letters.insert({each.from, each.to});

    const CoordinateGrid paper({-8, 10, 2, 1, 0.5}, {-10, 10, 2, 1, 0.5}, 20);
    Figure drawing = paper.figure();
    for (const char letter : letters)
        drawLetteredTriangle(drawing, paper, letter, triangle(letter));
    return drawing;
}

void EnlargementQuestion::setupquestion()
{
    std::array<int, 3> enlargenumber;
    // Redraws until the three numbers differ, so the list needs at least three scenarios for the
    // loop to end.
    do {
        for (int& number : enlargenumber)
            number = randomInRange({1, static_cast<int>(scenarios.size())});
    } while (std::set(enlargenumber.begin(), enlargenumber.end()).size() < 3);

    const auto enlargebox = [this](int number, int characters) {
        return box("enlargebox" + std::to_string(number), digitsPointAndMinus, characters);
    };
    names.shown = "enlargeboxans";
    sayBeside(grid(), text("Describe each enlargement. Give a scale factor as a whole number or a decimal."));
    const auto scenario = [&](int item) { return scenarios[enlargenumber[item - 1] - 1]; };
    const auto label = [&](int item) {
        return text("{} to {}", std::string(1, scenario(item).from), std::string(1, scenario(item).to)).bold();
    };
    for (int item = 1; item <= 3; ++item)
        ask(text("{}: scale factor", Stem{"question"}(item, label(item))), enlargebox(item, 4))
            .equals(scenario(item).factor);
    for (int item = 1; item <= 3; ++item) {
        const auto [x, y] = scenario(item).centre;
        // The factors use boxes 1 to 3, so the centres take 4 and 5, 6 and 7, then 8 and 9.
        ask(text("{}: centre", label(item)), maths("({},{})", enlargebox(2 * item + 2, 2), enlargebox(2 * item + 3, 2)))
            .equalsEach({x, y})
            .shows(maths("({},{})", x, y));
        // The first centre moves up past two factors, the second past one, and the third stays
        // where it is.
        raiseLastPart(3 - item); // to stand under its own factor
    }
}

} // namespace mp
