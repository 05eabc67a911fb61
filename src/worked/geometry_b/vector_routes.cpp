/*
 * Builds worked solutions on vectors: reading a translation off a grid, doubling a vector to get a
 * parallel one, following a route in a and b, and proving that points lie on a line. The paired
 * translation and parallel pages are thin wrappers that pass a part number and its values to a
 * shared builder. In the route page, coordinates taken from the lattice are turned into signed
 * counts, and these drive both the sentences and the sum. Upwards is positive in column vectors,
 * but b points down.
 */
#include "questions/geometry_b/vector1.h"
#include "questions/geometry_b/vector3.h"
#include "questions/geometry_b/vector4.h"
#include "sheet/stem.h"
#include "worked/page.h"

namespace mp {
namespace {

// Numbers the separate entries of a column vector, so that top and bottom can be told apart within
// one working.
const Stem line{"working"};

// The sign is dropped because the sentence around it gives the direction: -3 becomes "3 squares",
// and -1 becomes "1 square".
std::string squares(int count)
{
    return std::to_string(std::abs(count)) + (std::abs(count) == 1 ? " square" : " squares");
}

// The top counts the squares across, the bottom the squares up.
Page translationVector(int part, int state)
{
    // The same part and state choose both the numbers and the picture, which keeps the arrow in
    // step with the text. A move of (-3, 2) reads as 3 squares to the left and 2 squares up.
    const Point step = vector1::move(part, state);
    const int across = int(step.x), up = int(step.y);
    const Node picture =
        Node(vector1::translation(part, state).fittedTo(240, 240)).named("vectorqu" + std::to_string(part));
    return page("Writing a translation as a column vector")
        .show(picture)
        .step(text("Count the squares that the arrow moves across, from its tail to its head: {} to the {}. To the "
                   "right is positive and to the left negative, so the top is {}.",
                   squares(across), across > 0 ? "right" : "left", across))
        .step(text("Count the squares that it moves up or down: {} {}. Up is positive and down negative, so the bottom "
                   "is {}.",
                   squares(up), up > 0 ? "up" : "down", up))
        .answer(maths("Translation = {}", columnVector(line(1, across), line(2, up))));
}

Page firstTranslation(const vector1& q)
{
    return translationVector(1, q.U3qu9);
}

Page secondTranslation(const vector1& q)
{
    return translationVector(2, q.U3qu9b);
}

// Doubling gives a parallel vector: any multiple other than 1 and 0 would do.
Page parallelVector(const vector3& q, int part, int top, int bottom)
{
    return page("Parallel vectors")
        .show(row({text("The vector given:"), q.givenVector(part)}, 12))
        .step("Parallel vectors point the same way or the opposite way. Each is a multiple of the other: both "
              "components are multiplied by the same number.",
              maths("{}", columnVector(line(1, top), line(2, bottom))))
        .step("Choose a number to multiply by. Any number but 1 and 0 will do; 2 is the simplest.",
              maths("{} x {}", line(3, 2), columnVector(line(4, top), line(5, bottom))))
        .step("Multiply the top and the bottom by it.",
              maths("= {}", columnVector(line(6, maths(top < 0 ? "2 x ({})" : "2 x {}", top)),
                                         line(7, maths("2 x {}", bottom)))))
        .answer(maths("{}", columnVector(line(8, 2 * top), line(9, 2 * bottom))));
}

Page firstParallel(const vector3& q)
{
    return parallelVector(q, 1, q.U3qu9b, q.U3qu9c);
}

Page secondParallel(const vector3& q)
{
    // The top is negated on the way in, since parallelVector expects signed components.
    return parallelVector(q, 2, -q.U3qu9d, q.U3qu9e);
}

// How many of a, and how many of b: a to the right, b down.
std::string multiple(int count, const char* letter)
{
    const std::string bold = std::string("*") + letter + "*";
    if (count == 1)
        return bold;
    if (count == -1)
        return "-" + bold;
    return std::to_string(count) + bold;
}

Page vectorAlongRoute(const vector4& q)
{
    const std::string ends = vector4::route(q.U3qu9);
    const Point from = vector4::at(ends[0]), to = vector4::at(ends[1]);
    // The corner has the column of the end and the row of the start, which means the route goes
    // across first and then up or down.
    const Point turn{to.x, from.y};
    // The vertical difference is taken the other way round because y grows upwards while b points
    // down. From (0, 2) to (2, 1) is 2 of a and 1 of b.
    const int ofA = int(to.x - from.x), ofB = int(from.y - to.y);
    const std::string via = std::string(1, ends[0]) + vector4::letterAt(turn) + ends[1];
    const std::string start(1, ends[0]), end(1, ends[1]), corner(1, via[1]);
    const Node route = Node(vector4::lattice(q.U3qu9).fittedTo(240, 210)).named("routemap");
    Page worked = page("Vectors along a route").show(route);
    // If either count is 0 the corner falls on one of the ends, and there is no route of two legs
    // to describe.
    if (ofA != 0 && ofB != 0)
        worked.step(text("Go from {} to {} along the lines of the grid: across to {}, then {} to {}.", start, end,
                         corner, ofB > 0 ? "down" : "up", end),
                    maths("*{}* = *{}* + *{}*", ends, via.substr(0, 2), via.substr(1, 2)).named("vectorargument1"));
    else
        worked.step(text("{} to {} runs along one line of the grid.", start, end));
    // The first term written carries its own minus sign; a later b takes its sign from the joining
    // text and so uses the absolute count. Counts 2 and -1 give 2*a* - *b*, while 0 and -1 give
    // -*b*.
    std::string sum;
    if (ofA != 0)
        sum = multiple(ofA, "a");
    if (ofB != 0)
        sum += (sum.empty() ? "" : ofB > 0 ? " + " : " - ") + multiple(sum.empty() ? ofB : std::abs(ofB), "b");
    return worked
        .step(
            text("Each square to the right is $*a*$ and each square down is $*b*$; going to the left or up takes a "
                 "minus sign. Here the route goes {} and {}.",
                 ofA == 0 ? std::string("nowhere across") : squares(ofA) + (ofA > 0 ? " to the right" : " to the left"),
                 ofB == 0 ? std::string("nowhere up or down") : squares(ofB) + (ofB > 0 ? " down" : " up")),
            maths("*{}* = {}", ends, sum).named("vectorargument2"))
        .answer(maths("*{}* = {}", ends, vector4::option(q.U3qu9)));
}

Page threePointsOnALine(const vector4&)
{
    return page("Proving that points lie on a straight line")
        .show(Node(vector4::lattice()).named("routemap"))
        .step("Write each vector from A in $*a*$ and $*b*$. From A to I is one square to the right and one down.",
              maths("*AI* = *a* + *b*"))
        .step("From A to E is two squares to the right and two down.", maths("*AE* = 2*a* + 2*b*"))
        .step("Take out the common factor. A vector that is a multiple of another is parallel to it.",
              maths("*AE* = 2(*a* + *b*) = 2*AI*"))
        .step("Parallel lines that share a point are one line. Equal lengths alone prove nothing: two sides of a bent "
              "line can be the same length.")
        .answer(text("AE is parallel to AI and both pass through A, so A, I and E lie on a straight line."));
}

} // namespace

REGISTER_PAGE(443, firstTranslation);
REGISTER_PAGE(444, secondTranslation);
REGISTER_PAGE(449, firstParallel);
REGISTER_PAGE(450, secondParallel);
REGISTER_PAGE(451, vectorAlongRoute);
REGISTER_PAGE(452, threePointsOnALine);

} // namespace mp
