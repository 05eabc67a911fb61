/*
 * Builds three worked pages on cumulative frequency: the points to plot, the interquartile range
 * read from the graph, and the number of buildings above a height. The first takes its points from
 * the table; the other two draw the graph, add reading lines to the chart and then quote the
 * figures those lines lead to. Uncut values place the lines, while the numbers from cut go into
 * the subtractions.
 */
#include "questions/statistics/cumulative1.h"
#include "questions/statistics/cumulative2.h"
#include "worked/page.h"

namespace mp {
namespace {

// The running totals of the table, each plotted at the top of its class.
Page pointsToPlot(const cumulative1& q)
{
    const BuildingHeights& cf = q.cf;
    std::vector<Node> points;
    // Class k ends at bound(k), so the lower end of the first class gets no point; point k is
    // stored at k - 1.
    for (int k = 1; k <= 4; ++k)
        points.push_back(text("({}, {})", cf.classes.bound(k), cf.cumulative(k)));
    return page("Points of a cumulative frequency graph")
        .step("Add the frequencies as you go down the table: each cumulative frequency counts every building up to "
              "the top of its class.")
        .show(centred(cf.table(true)))
        .step("Plot each cumulative frequency at the upper bound of its class, since only then are all of that "
              "class's buildings counted.",
              working(1, "{}, {}, {}, {}", points[0], points[1], points[2], points[3]))
        .answer(text("Plot ({}, {}), ({}, {}), ({}, {}) and ({}, {}).", cf.classes.bound(1), cf.cumulative(1),
                     cf.classes.bound(2), cf.cumulative(2), cf.classes.bound(3), cf.cumulative(3), cf.classes.bound(4),
                     cf.cumulative(4)));
}

Page interquartileRange(const cumulative2& q)
{
    // Both quartiles are cut before the subtraction, so the answer fits the numbers on show: 9120
    // and 8340 give 780.
    const int upper = cumulative2::cut(q.UQvalue);
    const int lower = cumulative2::cut(q.LQvalue);
    Chart chart = q.cfb.graph(360, 210);
    chart.readAcross({q.UQvalue.value(), q.UQpos.value()}).readAcross({q.LQvalue.value(), q.LQpos.value()});
    return page("The interquartile range from a cumulative frequency graph")
        .show(centred(chart))
        .step(text("Of {} buildings, the upper quartile is the value at position $3 × ({} + 1) ÷ 4$. Go across from it "
                   "to the curve, then down to the height axis.",
                   q.cfb.total, q.cfb.total),
              working(1, "UQ ({}th) {} {}", q.UQpos.decimal(), q.UQvalue.signBeforeFixed(0), upper))
        .step(text("The lower quartile is the value at position $({} + 1) ÷ 4$. Do the same from it.", q.cfb.total),
              working(2, "LQ ({}th) {} {}", q.LQpos.decimal(), q.LQvalue.signBeforeFixed(0), lower))
        .step("The interquartile range is the upper quartile take away the lower quartile.",
              working(3, "IQR ≈ {} - {} ≈ {}", upper, lower, upper - lower))
        .answer(text("Interquartile range ≈ {} cm", upper - lower));
}

Page tallerThan(const cumulative2& q)
{
    const int total = q.cfb.total;
    const int taller = cumulative2::cut(q.demolish);
    // Stays exact, so comparing it with total - taller tells whether cut changed the count. With
    // 60 buildings and demolish at 12.4 cut to 12, 47.6 differs from 48 and the sign is ≈.
    const Exact atMost = Exact(total) - q.demolish;
    Chart chart = q.cfb.graph(360, 210);
    // The step texts say 9000 outright, so they hold only while demolishedAbove is 9000.
    chart.readUp({1.0 * cumulative2::demolishedAbove, atMost.value()});
    return page("Reading a cumulative frequency graph")
        .show(centred(chart))
        .step("Go up from 9000 cm to the curve, then across: that counts the buildings 9000 cm tall or less.",
              working(1, "Buildings 9000cm or less {} {}", atMost == Exact(total - taller) ? "=" : "≈", total - taller))
        .step("The rest of the buildings are taller than 9000 cm.",
              working(2, "To be demolished = {} - {} = {}", total, total - taller, taller))
        .answer(text("About {} buildings", taller));
}

} // namespace

REGISTER_PAGE(80, pointsToPlot);
REGISTER_PAGE(81, interquartileRange);
REGISTER_PAGE(82, tallerThan);

} // namespace mp
