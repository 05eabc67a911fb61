/*
 * Draws one of eight routes between lettered lattice points and asks which vector it is, then asks
 * for the argument that three points are in line. The routes and the vectors are two tables
 * matched by position, so the route's number is also the number of the right option. The static
 * lookups read these tables and the point map, and the lattice figure uses them to draw a route as
 * moves along the grid.
 */
#include "questions/geometry_b/vector4.h"

#include <array>
#include <map>

namespace mp {
namespace {

// Three rows of three points, AB being a and AH being b. In this order no two routes below have the same vector.
const std::map<char, Point> points{{'A', {0, 2}}, {'B', {1, 2}}, {'C', {2, 2}}, {'H', {0, 1}}, {'I', {1, 1}},
                                   {'D', {2, 1}}, {'G', {0, 0}}, {'F', {1, 0}}, {'E', {2, 0}}};

// Each entry is the start letter and then the end letter. BG runs from (1, 2) to (0, 0), one
// square left and two down, and as b points down that is 2b - a, the first vector below.
constexpr std::array<const char*, 8> routes{"BG", "FH", "DA", "EA", "ID", "BF", "IF", "FA"};

// Option n is the vector of route n.
constexpr std::array<const char*, 8> vectors{"2*b* - *a*", "-*a* - *b*", "-2*a* - *b*", "-2*a* - 2*b*",
                                             "*a*",        "2*b*",       "*b*",         "-*a* - 2*b*"};

} // namespace

Point vector4::at(char letter)
{
    // A letter that is not on the lattice throws std::out_of_range.
    return points.at(letter);
}

char vector4::letterAt(Point point)
{
    // The map is searched by value, which finds one letter at most because no two letters share a
    // place.
    for (const auto& [letter, place] : points)
        if (place == point)
            return letter;
    return '?';
}

Node vector4::option(int number)
{
    // Numbers run from 1 and the array from 0; a number outside 1 to 8 throws.
    return maths(vectors.at(number - 1));
}

std::string vector4::route(int number)
{
    return routes.at(number - 1);
}

Figure vector4::lattice(int number)
{
    Figure figure(230, 200);
    for (const double y : {0.0, 1.0, 2.0})
        figure.line({{0, y}, {2, y}}, {Ink::Muted, 1});
    for (const double x : {0.0, 1.0, 2.0})
        figure.line({{x, 0}, {x, 2}}, {Ink::Muted, 1});
    // Beside the lattice, so that a route along its lines never hides them.
    figure.vectorArrow({0, 2.35}, {1, 2.35}).label({0.5, 2.35}, maths("*a*"), {0, 1});
    figure.vectorArrow({-0.35, 2}, {-0.35, 1}).label({-0.35, 1.5}, maths("*b*"), {-1, 0});
    // Number 0, the default, leaves the lattice without a route.
    if (number > 0) {
        const std::string ends = route(number);
        const Point from = points.at(ends[0]), to = points.at(ends[1]);
        // The way goes across first and then down or up. For BG the turn is at (0, 2), which is A.
        const Point turn{to.x, from.y};
        // A straight route turns at one of its ends, so the arrow of no length is left out: FA
        // keeps both, BF only the vertical one.
        if (turn != from)
            figure.arrow(from, turn, pickedPen);
        if (turn != to)
            figure.arrow(turn, to, pickedPen);
    }
    for (const auto& [letter, point] : points)
        figure.dot(point).corner(point, text("{}", std::string(1, letter)).bold());
    return figure;
}

void vector4::setupquestion()
{
    U3qu9 = randomInRange({1, 8});
    names.prompt = "vectorqu";
    sayBeside(Node(lattice()).named("routemap"),
              text("The points lie on a grid of equal squares. The vector from A to B is $*a*$, and the vector from A "
                   "to H is $*b*$."));

    std::vector<Node> options;
    // The options stay in table order, which the marking by route number relies on.
    for (int number = 1; number <= 8; ++number)
        options.push_back(option(number));
    const Choice choice = Choice("vectqu1", options).optionsNamed("vect");
    ask(text("Which of the following is a vector for {}? Select one:", route(U3qu9)),
        column({row({choice.option(1), choice.option(2), choice.option(3)}, 10),
                row({choice.option(4), choice.option(5), choice.option(6)}, 10),
                row({choice.option(7), choice.option(8)}, 10)},
               8))
        .isOption(U3qu9)
        .page(451);

    // The second argument gives only equal lengths, which do not put three points on a line; the
    // first gives a shared point and a common direction.
    const Choice argument =
        Choice("vectqu2",
               {text("$*AI*$ = $*a*$ + $*b*$ and $*AE*$ = 2$*a*$ + 2$*b*$ = 2($*a*$ + $*b*$), so $*AE*$ = 2$*AI*$. "
                     "The two are parallel and share the point A."),
                text("$*AI*$ and $*IE*$ are both one square across and one square down, so they are the same length.")})
            .optionsNamed("vdot");
    ask(text("A, I and E lie on a straight line. Which argument proves it?"),
        column({argument.option(1), argument.option(2)}, 8))
        .isOption(1)
        .page(452);
}

REGISTER_QUESTION(vector4);

} // namespace mp
