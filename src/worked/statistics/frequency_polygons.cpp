/*
 * Works out the four points of a frequency polygon, one step to a class, and repeats them together
 * as the answer.
 */
#include "questions/statistics/frequencypolygon.h"
#include "worked/page.h"

namespace mp {
namespace {

// Each class is plotted at its midpoint, halfway between its bounds, at the height of its frequency.
Page pointsOfFrequencyPolygon(const frequencypolygon& q)
{
    Page worked = page("Points of a frequency polygon");
    worked.show(centred(q.frequencyTable()));
    for (int k = 1; k <= 4; ++k) {
        const int low = q.classes.bound(k - 1);
        const int high = q.classes.bound(k);
        // Three workings to a class: k = 1 takes 1, 2 and 3, and k = 4 takes 10, 11 and 12.
        const int number = 3 * k - 2;
        // The bounds must add up to an even number for an int to hold the exact half: 10 and 20
        // give 30 ÷ 2 = 15. Classes count from 1 but fp from 0, hence fp[k - 1] below.
        const int midpoint = q.classes.midpoint(k);
        const Node why = k == 1 ? text("Class 1: add its two ends and halve the total for the midpoint, where the "
                                       "point is plotted; its frequency is the point's height.")
                                : text("Class {}, the same way.", k);
        worked.step(why, row({text("Midpoint {} = {}", frac(working(number, "{} + {}", low, high), Node(2)), midpoint),
                              text("Frequency {}", working(number + 1, "{}", q.fp[k - 1])),
                              text("Point {}", working(number + 2, "({}, {})", midpoint, q.fp[k - 1]))},
                             28));
    }
    std::vector<Node> points;
    for (int k = 1; k <= 4; ++k)
        points.push_back(text("({}, {})", q.classes.midpoint(k), q.fp[k - 1]));
    return worked.answer(text("Plot {}, {}, {} and {}.", points[0], points[1], points[2], points[3]));
}

} // namespace

REGISTER_PAGE(162, pointsOfFrequencyPolygon);

} // namespace mp
