#include "questions/algebra_b/straightline3.h"
#include "questions/algebra_b/straightline7.h"
#include "worked/page.h"

#include <fmt/format.h>

namespace mp {
namespace {

// The same for every letter: across first, then up or down.
Page readingCoordinates(const straightline7& q)
{
    std::vector<Point> points;
    std::string read;
    for (const LetteredPoint& point : q.asked()) {
        points.push_back(point.at);
        read += fmt::format("{}*{}* is ({}, {})", read.empty() ? "" : ", ", point.letter, point.at.x, point.at.y);
    }
    return page("Reading coordinates in all four quadrants")
        // The page has room for a smaller grid than the question's, where every number would crowd its neighbour;
        // numbered every 2, each square is still one step, and the answer gives each point whole.
        .show(centred(straightline7::grid(360, 360, points, 2)))
        .step("Start where the two axes cross, at (0, 0). Each square of the grid is 1 unit wide and 1 unit high.")
        .step(text("Go along the x-axis until you are right under or over the point. Right of (0, 0) is positive, "
                   "left is negative. That number is $x$."))
        .step(text("Then go up or down to the point. Up is positive, down is negative. That number is $y$."))
        .step(text("Write them in brackets, $x$ first: along the corridor, then up the stairs."), maths("(x, y)"))
        .answer(text(read));
}

Page midpointOfTwoPoints(const straightline3& q)
{
    const int y2 = q.pointY(2);
    const int y4 = q.pointY(4);
    return page("The midpoint of two points")
        .step("Write down the two points.",
              row({text("*A* (2, {})", y2), text("*B* (4, {})", y4)}, 48).named("working1"))
        .step(text("The midpoint is halfway between them: add the two $x$ and halve, then add the two $y$ and halve."),
              bracketed(maths("{}, {}", frac(maths("2 + 4"), maths("2")), frac(maths("{} + {}", y2, y4), maths("2"))))
                  .named("working2"))
        .step("Work out each sum, then halve it.", maths("({} ÷ 2, {} ÷ 2)", 6, y2 + y4))
        .answer(working(3, "(3, {})", (y2 + y4) / 2));
}

} // namespace

REGISTER_PAGE(414, readingCoordinates);
REGISTER_PAGE(406, midpointOfTwoPoints);

} // namespace mp
