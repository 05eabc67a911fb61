/*
 * Builds the worked pages on quartiles, the median and ranges, for seven listed values and for a
 * drawn box plot. A Position record describes where a quartile or the median stands, and
 * positionInList turns it into a page, so three short functions serve boxplot1. The interquartile
 * pages begin in their own way and then meet in upperTakeLower, which adds the two quartiles, the
 * subtraction and the answer.
 */
#include "questions/statistics/boxplot1.h"
#include "questions/statistics/boxplot2.h"
#include "questions/statistics/boxplot3.h"
#include "worked/page.h"

namespace mp {

namespace {

// Where a quartile or the median stands among seven ordered values, and which it is.
struct Position {
    const char* heading;
    const char* name;
    const char* formula; // its position among n values
    const char* rule;    // the same worked out for seven
    // Must agree with rule and nth, which are written out by hand and not worked out from it.
    int place;           // from 1
    const char* nth;
};

constexpr Position lowerQuartile{
    "The lower quartile of a list", "lower quartile", "(n + 1) ÷ 4", "(7 + 1) ÷ 4 = 2", 2, "2nd"};
constexpr Position median{"The median of a list", "median", "(n + 1) ÷ 2", "(7 + 1) ÷ 2 = 4", 4, "4th"};
constexpr Position upperQuartile{
    "The upper quartile of a list", "upper quartile", "3 × (n + 1) ÷ 4", "3 × (7 + 1) ÷ 4 = 6", 6, "6th"};

Page positionInList(const Position& position, const boxplot1& q)
{
    // place counts from 1 and values from 0, so the 2nd value is values[1]. The entries must
    // already be in ascending order, since nothing is sorted here.
    const int value = q.Boxplot.values[position.place - 1];
    return page(position.heading)
        .step("Write the seven values in order, smallest first.", Node(q.Boxplot.inOrder()).named("working1"))
        .step(text("For $n$ values the {} is value number ${}$ in the ordered list. Here $n$ is 7.", position.name,
                   position.formula),
              maths(position.rule))
        .step("Count along the ordered list to that value.",
              text("{} is the {} in the list and is the {}.", value, position.nth, position.name).named("working2"))
        .answer(text("{} = {}", position.name, value));
}

Page lowerQuartileOfSeven(const boxplot1& q)
{
    return positionInList(lowerQuartile, q);
}

Page medianOfSeven(const boxplot1& q)
{
    return positionInList(median, q);
}

Page upperQuartileOfSeven(const boxplot1& q)
{
    return positionInList(upperQuartile, q);
}

// Where each quartile is found, then the one take away the other, from working number `first` on.
Page upperTakeLower(Page& worked, const char* whereUpper, const char* whereLower, int upper, int lower, int first)
{
    // worked is changed in place, so what the caller has added stays in front of these steps.
    // Three working numbers are used, first to first + 2: a start at 2 gives 2, 3 and 4. Quartiles
    // of 14 and 5 end in 14 - 5 = 9.
    return worked.step(whereUpper, maths("Upper quartile = {}", working(first, "{}", upper)))
        .step(whereLower, maths("Lower quartile = {}", working(first + 1, "{}", lower)))
        .step("The interquartile range is the upper quartile take away the lower quartile.",
              maths("Interquartile range = {} - {} = {}", upper, lower, working(first + 2, "{}", upper - lower)))
        .answer(maths("Interquartile range = {}", upper - lower));
}

Page interquartileRangeOfList(const SevenValues& values)
{
    const int upper = values.upperQuartile();
    const int lower = values.lowerQuartile();
    Page worked = page("The interquartile range of a list");
    // The ordered list takes working1, so the shared steps start at 2.
    worked.step("Write the seven values in order, smallest first.", Node(values.inOrder()).named("working1"));
    return upperTakeLower(worked, "The upper quartile is value number 3 × (7 + 1) ÷ 4 = 6 in the ordered list.",
                          "The lower quartile is value number (7 + 1) ÷ 4 = 2.", upper, lower, 2);
}

Page firstInterquartileRange(const boxplot2& q)
{
    return interquartileRangeOfList(q.Boxplot);
}

Page secondInterquartileRange(const boxplot2& q)
{
    return interquartileRangeOfList(q.Boxplotb);
}

// Common opening of the two box plot pages: the drawing, then the worth of one division, without
// which no value can be read off the scale.
Page fromBoxPlot(const char* heading, const boxplot3& q)
{
    return page(heading).show(centred(q.boxplot())).step(text("Each division of the scale is worth {}.", q.Boxlineno1));
}

Page rangeOfBoxPlot(const boxplot3& q)
{
    // The names bind by position, so they must follow the order of summary(), from lowest to
    // highest; only the two ends are used here.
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
    // No working has been numbered yet, so upperTakeLower starts at 1.
    Page worked = fromBoxPlot("The interquartile range from a box plot", q);
    return upperTakeLower(worked, "The upper quartile is the right-hand side of the box.",
                          "The lower quartile is the left-hand side of the box.", upper, lower, 1);
}

} // namespace

REGISTER_PAGE(48, lowerQuartileOfSeven);
REGISTER_PAGE(49, medianOfSeven);
REGISTER_PAGE(50, upperQuartileOfSeven);
REGISTER_PAGE(51, firstInterquartileRange);
REGISTER_PAGE(52, secondInterquartileRange);
REGISTER_PAGE(53, rangeOfBoxPlot);
REGISTER_PAGE(54, interquartileRangeOfBoxPlot);

} // namespace mp
