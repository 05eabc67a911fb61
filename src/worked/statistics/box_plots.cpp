#include "questions/statistics/boxplot3.h"
#include "worked/page.h"

namespace mp {

namespace {

Page fromBoxPlot(const char* heading, const boxplot3& q)
{
    return page(heading).show(centred(q.boxplot())).step(text("Each division of the scale is worth {}.", q.Boxlineno1));
}

Page rangeOfBoxPlot(const boxplot3& q)
{
    const auto [lowest, lower, median, upper, highest] = q.summary();
    return fromBoxPlot("The range from a box plot", q)
        .step("The highest value is at the end of the right whisker.", maths("Highest = {}", working(1, "{}", highest)))
        .step("The lowest value is at the end of the left whisker.", maths("Lowest = {}", working(2, "{}", lowest)))
        .step("The range is the highest value take away the lowest.",
              maths("Range = {} - {} = {}", highest, lowest, working(3, "{}", highest - lowest)))
        .answer(maths("Range = {}", highest - lowest));
}

Page interquartileRangeOfBoxPlot(const boxplot3& q)
{
    const auto [lowest, lower, median, upper, highest] = q.summary();
    return fromBoxPlot("The interquartile range from a box plot", q)
        .step("The upper quartile is the right-hand side of the box.",
              maths("Upper quartile = {}", working(1, "{}", upper)))
        .step("The lower quartile is the left-hand side of the box.",
              maths("Lower quartile = {}", working(2, "{}", lower)))
        .step("The interquartile range is the upper quartile take away the lower quartile.",
              maths("Interquartile range = {} - {} = {}", upper, lower, working(3, "{}", upper - lower)))
        .answer(maths("Interquartile range = {}", upper - lower));
}

} // namespace

REGISTER_PAGE(53, rangeOfBoxPlot);
REGISTER_PAGE(54, interquartileRangeOfBoxPlot);

} // namespace mp
