/*
 * Builds four worked pages on histograms, resting on one rule: a bar's area, its width times its
 * frequency density, is the frequency of its class. One page divides frequency by width to fill a
 * table; the others multiply back to get the total, one class, or the part of the data above 40.
 * Some heights come in tenths and some widths in tens, and they are scaled here.
 */
#include "questions/statistics/histogram1.h"
#include "questions/statistics/histogram2.h"
#include "questions/statistics/histogram3.h"
#include "worked/page.h"

namespace mp {
namespace {

Page totalFrequency(const histogram2& q)
{
    // The bars are held in tenths of the density scale, so density times width is (k / 10) × 50 =
    // 5k: a bar of 12 stands for 1.2 × 50 = 60. Dividing by 10.0 keeps the fraction in the text.
    const auto [k1, k2, k3, k4] = q.bar;
    const int total = 5 * (k1 + k2 + k3 + k4);
    return page("The total frequency of a histogram")
        .show(centred(q.histogram()))
        .step("The area of each bar is its frequency: the frequency density, read off the scale, times the class "
              "width, 50.",
              working(1, "{} x 50 + {} x 50 + {} x 50 + {} x 50", k1 / 10.0, k2 / 10.0, k3 / 10.0, k4 / 10.0))
        .step("Work out each bar's frequency, then add the four.",
              working(2, "{} + {} + {} + {} = {}", k1 * 5, k2 * 5, k3 * 5, k4 * 5, total))
        .answer(maths("Total frequency = {}", total));
}

// Each frequency over its class width, rounded as the question asks.
Page frequencyDensities(const histogram1& q)
{
    std::array<Node, 4> densities;
    for (int k = 1; k <= 4; ++k)
        densities[k - 1] = Node(q.density(k).decimal());
    Page worked = page("Frequency density");
    // The table first appears with four blank cells and comes back in the answer with the
    // densities filled in.
    worked.show(centred(q.scoreTable({Node{}, Node{}, Node{}, Node{}})));
    for (int k = 1; k <= 4; ++k) {
        // bound(0) is the lower end of the first class, so k can start at 1. The bounds must rise,
        // or the step would divide by 0 or less.
        const int width = q.bound(k) - q.bound(k - 1);
        const Node why = k == 1 ? text("Frequency density is the frequency divided by the class width: here {} - {} = "
                                       "{}. Round to 1 decimal place.",
                                       q.bound(1), q.bound(0), width)
                                : text("Class {} is {} - {} = {} wide.", k, q.bound(k), q.bound(k - 1), width);
        worked.step(why, working(k, "{} ÷ {} = {} to 1dp", q.histono[k - 1], width, q.density(k).decimal()));
    }
    return worked.answer(q.scoreTable(densities), "Table");
}

Page frequencyOfFirstBar(const histogram3& q)
{
    return page("A frequency from a histogram")
        .show(centred(q.histogram(true)))
        .step(text("The frequency of a class is the area of its bar: the frequency density times the class width. "
                   "The first bar is {} high and 10 wide.",
                   q.histobar[0]),
              working(1, "{} x 10 = {}", q.histobar[0], 10 * q.histobar[0]))
        .answer(text("{} people waited between 0 and 10 minutes.", 10 * q.histobar[0]));
}

Page frequencyAbove(const histogram3& q)
{
    // Both widths are counted in tens. If the third bar runs from 30 to 60, two tens lie past 40
    // and tens is 20; with a height of 3, and a last bar 10 wide and 2 high, the sum is 20 x 3 +
    // 10 x 2 = 80, which frequencyAbove() must match.
    const int tens = 10 * q.tensOfClass3Above();
    const int last = 10 * q.histobarWidth[3];
    return page("Estimating from a histogram")
        .show(centred(q.histogram(false, true)))
        .step(text("Draw a line at 40. The shaded areas are the people who waited more than 40 minutes."))
        // The third bar starts at 30 or at 40: either the line cuts it, or the whole bar lies past the line.
        .step(q.bound(2) < 40
                  ? text("The line cuts the bar from {} to {}: only its part from 40 to {}, {} wide, lies "
                         "past 40. That part is {} high. The last bar, from {} to {}, is {} wide and {} "
                         "high.",
                         q.bound(2), q.bound(3), q.bound(3), tens, q.histobar[2], q.bound(3), q.bound(4), last,
                         q.histobar[3])
                  : text("The bar from {} to {} lies wholly past 40: it is {} wide and {} high. The last "
                         "bar, from {} to {}, is {} wide and {} high.",
                         q.bound(2), q.bound(3), tens, q.histobar[2], q.bound(3), q.bound(4), last, q.histobar[3]))
        .step("Add the two areas: each is its width times its frequency density.",
              working(1, "{} x {} + {} x {} = {}", tens, q.histobar[2], last, q.histobar[3], q.frequencyAbove()))
        .answer(text("About {} people waited more than 40 minutes.", q.frequencyAbove()));
}

} // namespace

REGISTER_PAGE(175, frequencyDensities);
REGISTER_PAGE(176, totalFrequency);
REGISTER_PAGE(177, frequencyOfFirstBar);
REGISTER_PAGE(178, frequencyAbove);

} // namespace mp
