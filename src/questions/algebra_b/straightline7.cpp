#include "questions/algebra_b/straightline7.h"

#include "sheet/coordinate_grid.h"

#include <algorithm>

namespace mp {
namespace {

// The letters of each quadrant, in the order that the draws count them. There is no N; the fourth quadrant has four.
// O is a point here, so the origin goes unlabelled.
const std::array<std::vector<LetteredPoint>, 4> quadrants{{
    {{"A", {2, 8}}, {"B", {3, 4}}, {"C", {5, 6}}, {"D", {6, 3}}, {"E", {8, 8}}},
    {{"F", {1, -8}}, {"G", {2, -3}}, {"H", {4, -7}}, {"I", {6, -4}}, {"J", {9, -6}}},
    {{"K", {-8, -7}}, {"L", {-7, -3}}, {"M", {-6, -5}}, {"O", {-4, -3}}, {"P", {-3, -7}}},
    {{"Q", {-8, 3}}, {"R", {-6, 6}}, {"S", {-3, 8}}, {"T", {-3, 2}}},
}};

} // namespace

Node straightline7::grid(double width, double height, const std::vector<Point>& picked, double numberStep)
{
    Chart chart(CoordinateGrid({-9, 9, numberStep, 1}, {-9, 9, numberStep, 1}, width, height));
    for (const auto& quadrant : quadrants)
        for (const LetteredPoint& point : quadrant) {
            const bool isPicked = std::ranges::find(picked, point.at) != picked.end();
            // Below and right of its point; above it on the last line but one, where the paper ends below.
            const Point way{0.7, point.at.y <= -8 ? 0.7 : -0.7};
            chart.point(point.at, PointStyle::Cross, isPicked ? Ink::Red : Ink::Accent)
                .label(point.at, text(isPicked ? "*{}*" : "{}", point.letter), way);
        }
    return chart;
}

std::array<LetteredPoint, 4> straightline7::asked() const
{
    return {quadrants[0].at(U2qu12a - 1), quadrants[1].at(U2qu12b - 1), quadrants[2].at(U2qu12c - 1),
            quadrants[3].at(U2qu12d - 1)};
}

void straightline7::setupquestion()
{
    names = {"point", "input", "answerbox", 1};
    U2qu12a = randomInRange(lowhighU2qu12a);
    U2qu12b = randomInRange(lowhighU2qu12b);
    U2qu12c = randomInRange(lowhighU2qu12c);
    U2qu12d = randomInRange(lowhighU2qu12d);

    // A shade taller than wide, so that -1 under the x-axis stands clear of -1 beside the y-axis, while the answer
    // rows keep their width beside it.
    sayBeside(Node(grid(430, 441)).named("grid"), text("Write the coordinates of each point."));
    int part = 0;
    for (const LetteredPoint& point : asked()) {
        const Node letter = text("{}", point.letter).named("point" + std::to_string(++part));
        const Control x = box(digitsAndMinus, 2);
        const Control y = box(digitsAndMinus, 2);
        ask(maths("{} = ({}, {})", letter, x, y)).equalsCoordinates(point.at).blankWhen(anyEmpty).page(414);
    }
}

REGISTER_QUESTION(straightline7);

} // namespace mp
