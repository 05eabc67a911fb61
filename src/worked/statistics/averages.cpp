/*
 * Builds the worked solutions on averages and spread: for a list of eight numbers, for a number
 * missing from a list with a known mean, for a frequency table and for a grouped table. The
 * question object supplies the numbers, and a page function turns them into steps, workings and an
 * answer. For an extra table column, a page passes q.table a heading and a function from row
 * number to cell.
 */
#include "questions/statistics/mmmr1.h"
#include "questions/statistics/mmmr2.h"
#include "questions/statistics/mmmr3.h"
#include "questions/statistics/mmmr4.h"
#include "worked/page.h"

namespace mp {
namespace {

// The list of eight numbers.

Page listPage(const mmmr1& q, std::string heading)
{
    // The list itself is named working1 here, so the list pages number their own workings from 2.
    return page(std::move(heading)).show(column({text("The numbers:"), Node(q.list()).named("working1")}, 6));
}

Page meanOfList(const mmmr1& q)
{
    std::string sum;
    // Takes the places in the order set by mmmr1::listed, since the other list pages read MMMR as
    // sorted. The test for an empty sum keeps a plus from leading the first term.
    for (const int place : mmmr1::listed)
        sum += (sum.empty() ? "" : " + ") + std::to_string(q.MMMR[place]);
    // A whole total over 8 ends within three decimal places, so the exact mean can be written in
    // full: 45 ÷ 8 = 5.625.
    const Exact mean(q.sum(), 8);
    return listPage(q, "The mean of a list")
        .step("The mean shares the total equally: add all eight numbers, then divide by how many there are.",
              working(2, "({}) ÷ 8", sum))
        .step("Add them up first.", working(3, "{} ÷ 8", q.sum()))
        .step("Then divide. The question wants the exact mean, so do not round it.", working(4, "{}", mean.decimal()))
        .answer(maths("{}", mean.decimal()), "Mean");
}

Page modeOfList(const mmmr1& q)
{
    // The page takes MMMR[1] as the mode, which needs the repeated value to fill places 1 and 2 of
    // the sorted list. Place 0 then settles the count: 4, 4, 4, 7 gives three and 2, 4, 4, 7 gives
    // two.
    const bool three = q.MMMR[0] == q.MMMR[1];
    return listPage(q, "The mode of a list")
        .step(text("The mode is the value that appears most often. Every number appears once, except {}, which "
                   "appears {} times.",
                   q.MMMR[1], three ? "three" : "two"),
              text("Looking at the data, {} appears the most and is therefore the mode.", q.MMMR[1]).named("working2"))
        .answer(maths("{}", q.MMMR[1]), "Mode");
}

Page medianOfList(const mmmr1& q)
{
    // Places count from 0, so the 4th and 5th numbers are MMMR[3] and MMMR[4], the middle pair as
    // long as MMMR is ascending. Exact keeps the half that integer division would drop: 4 and 7
    // give 11 ÷ 2 = 5.5.
    const Exact median(q.MMMR[3] + q.MMMR[4], 2);
    std::vector<Node> ordered;
    for (int place = 0; place < 8; ++place) {
        const Node number = maths("{}", q.MMMR[place]);
        ordered.push_back(place == 3 || place == 4 ? highlighted(number.inked(Ink::Accent)) : number);
    }
    return listPage(q, "The median of a list")
        .step("The median is the middle value, so first put the numbers in order, smallest first.",
              Node(q.list(true)).named("working2"))
        .step("With eight numbers there is no single middle one: the middle pair are the 4th and the 5th.",
              row(ordered, 14).named("working3"))
        .step("The median is halfway between them: add them and halve.",
              working(4, "({} + {}) ÷ 2 = {}", q.MMMR[3], q.MMMR[4], median.decimal()))
        .answer(maths("{}", median.decimal()), "Median");
}

// Relies on MMMR being in ascending order, with the smallest at place 0 and the largest at place
// 7: 3 and 19 give 16.
Page rangeOfList(const mmmr1& q)
{
    return listPage(q, "The range of a list")
        .step(
            text("The range is the largest number take away the smallest. Here the largest is {} and the smallest {}.",
                 q.MMMR[7], q.MMMR[0]),
            working(2, "{} - {} = {}", q.MMMR[7], q.MMMR[0], q.MMMR[7] - q.MMMR[0]))
        .answer(maths("{}", q.MMMR[7] - q.MMMR[0]), "Range");
}

// A missing number from a mean.

Page thirdNumber(const mmmr2& q)
{
    // The total is rebuilt from the three numbers, the hidden third one included. The mean shown
    // is total / 3 in integer division, so they must add up to a multiple of 3: 4, 6 and 8 give 18
    // and a mean of 6.
    const int total = q.MMMRnom1 + q.MMMRnom2 + q.MMMRnom3;
    const int known = q.MMMRnom1 + q.MMMRnom2;
    return page("A missing number from the mean")
        .step("The mean times how many numbers there are gives their total.",
              text("The 3 numbers must add up to {} ({} x 3).", total, total / 3).named("working1"))
        .step("Add the two numbers that you know.", working(2, "{} + {} = {}", q.MMMRnom1, q.MMMRnom2, known))
        .step("What is left of the total is the third number.",
              text("Subtract {} from the total", known).named("working3"))
        .answer(text("The third number is therefore {} - {} = {}", total, known, q.MMMRnom3).named("working4"));
}

Page fourthNumber(const mmmr2& q)
{
    const int three = q.MMMRnom1b + q.MMMRnom2b + q.MMMRnom3b;
    // The new mean may have a fraction, so it goes through Exact, while three / 3 above needs a
    // multiple of 3. With 18 from the first three and 7 added, four is 25, the page shows 6.25 x
    // 4, and the last step gets 25 - 18 = 7 back.
    const int four = three + q.MMMRnom4b;
    return page("A number added to a list with a known mean")
        .step("The mean times how many numbers there are gives their total: first for the three integers.",
              text("The 3 numbers we know must add up to {} ({} x 3).", three, three / 3).named("working1"))
        .step("Then for all four, with the new mean.",
              text("The 4 numbers must add up to {} ({} x 4).", four, Exact(four, 4).decimal()).named("working2"))
        .step("The fourth number makes the difference between the two totals.",
              text("Subtract {} from the total of the 4 numbers", three).named("working3"))
        .answer(text("The fourth number is therefore {} - {} = {}", four, three, q.MMMRnom4b).named("working4"));
}

// Frequency tables: the working stands in columns beside the table, row by row.

Node workingCell(int number, Node content)
{
    // Builds the same kind of name that other steps write by hand, so a page must keep its own
    // numbers clear of its cells' numbers.
    return content.named("working" + std::to_string(number));
}

Page productColumn(const mmmr3& q)
{
    return page("Multiplying value by frequency")
        .step("Each row says how many times its value occurs. Multiplying the value by its frequency gives the total "
              "of that row's values.",
              q.table({{text("Value × frequency"),
                        [&](int row) {
                            return workingCell(row,
                                               maths("{} x {} = {}", q.value(row), q.frequency(row), q.product(row)));
                        }}}))
        .answer(text("{}, {}, {} and {}", q.product(1), q.product(2), q.product(3), q.product(4)), "Column");
}

Page modeOfTable(const mmmr3& q)
{
    const int row = q.modeRow();
    return page("The mode from a frequency table")
        .show(q.table({}))
        .step("The mode is the value that occurs most often: the one with the largest frequency.",
              text("{} is the largest frequency, so {} is the mode.", q.frequency(row), q.value(row)).named("working1"))
        .answer(maths("{}", q.value(row)), "Mode");
}

Page medianOfTable(const mmmr3& q)
{
    // Integer division gives a true position only for an odd total: 25 values give (25 + 1) / 2 =
    // 13.
    const int position = (q.medcalc + 1) / 2;
    int running = 0;
    return page("The median from a frequency table")
        .step(
            text("There are {} values altogether. The median is the middle one, at position ½ x ($n$ + 1).", q.medcalc),
            column({working(1, "½ x ({} + 1)", q.medcalc),
                    text("The median lies at position: {}", position).named("working2")},
                   4))
        .step("Add up the frequencies row by row. The first row whose running total reaches that position holds the "
              "median.",
              q.table({{text("Cumulative frequency"),
                        [&](int row) {
                            // running is carried from one call to the next, so the cells are right
                            // only if table() asks for the rows once each, from the top down:
                            // frequencies 3, 7 and 5 give 3, 10 and 15. It is captured by
                            // reference, so the calls must also happen before this function
                            // returns.
                            running += q.frequency(row);
                            // Four rows take working4 to working7, because 1 to 3 belong to the
                            // steps around the table.
                            return workingCell(row + 3, maths("{}", running));
                        }},
                       {Node{},
                        [&](int row) {
                            // The arrow follows medianRow() while the answer prints medcalc2, so
                            // the two must speak of the same row.
                            return row == q.medianRow()
                                       ? text("← the {}th value is here", position).inked(Ink::Accent).named("arrow")
                                       : Node{};
                        }}}))
        .step(text("Creating a cumulative frequency column, it is clear that the {}th number lies in this group so the "
                   "median is {}.",
                   position, q.medcalc2)
                  .named("working3"))
        .answer(maths("{}", q.medcalc2), "Median");
}

Page meanOfTable(const mmmr3& q)
{
    // Kept unrounded for the last step; the answer uses the value rounded to 2 places. The cast to
    // double there keeps the fraction on show: 47 ÷ 20 is 2.35, where integer division would give
    // 2.
    const Exact exact(q.totalOfProducts(), q.medcalc);
    const Exact mean = exact.rounded(2);
    return page("The mean from a frequency table")
        .step("Multiply each value by its frequency to get the total of each row.",
              q.table({{text("Value × frequency"),
                        [&](int row) {
                            return workingCell(row,
                                               maths("{} x {} = {}", q.value(row), q.frequency(row), q.product(row)));
                        }}}))
        .step("Add the frequencies to count the values, and add the products to get the total of all of them.",
              column({maths("Total frequency = {}", Node(q.medcalc).named("working9")),
                      maths("Total of the products = {}", Node(q.totalOfProducts()).named("working10"))},
                     4))
        .step("The mean is the total shared between the values. Round it to 2 decimal places.",
              working(11, "Mean = {} ÷ {} = {} {} {}", q.totalOfProducts(), q.medcalc,
                      static_cast<double>(q.totalOfProducts()) / q.medcalc, exact.signBeforeFixed(2), exact.fixed(2)))
        .answer(maths("{}", mean.decimal()), "Mean, to 2 decimal places");
}

// Grouped tables: the midpoint stands for every value of its class.

Node midpointWorking(const mmmr4& q, int row)
{
    // Class row runs from bound(row - 1) to bound(row), so bound(0) is the lower end of the first
    // class. Bounds 10 and 20 give (10 + 20) ÷ 2 = 15.
    return workingCell(row, maths("({} + {}) ÷ 2 = {}", q.bound(row - 1), q.bound(row), q.midpoint(row)));
}

Page midpointColumn(const mmmr4& q)
{
    return page("The midpoints of a grouped table")
        .step("The exact values in each class are not known. The midpoint, halfway between the two ends of the class, "
              "stands in for them: add the ends and halve.",
              q.table({{text("Midpoint"), [&](int row) { return midpointWorking(q, row); }}}))
        .answer(text("{}, {}, {} and {}", q.midpoint(1), q.midpoint(2), q.midpoint(3), q.midpoint(4)), "Midpoints");
}

// Shared by productsColumn and estimatedMean. Midpoints are numbered by row and products by row +
// 4, so four rows fill working1 to working8 and estimatedMean goes on from working9.
Node productsTable(const mmmr4& q)
{
    return q.table({{text("Midpoint"), [&](int row) { return workingCell(row, maths("{}", q.midpoint(row))); }},
                    {text("Frequency × midpoint"), [&](int row) {
                         return workingCell(row + 4, maths("{} x {} = {}", q.frequency(row), q.midpoint(row),
                                                           q.frequency(row) * q.midpoint(row)));
                     }}});
}

Page productsColumn(const mmmr4& q)
{
    return page("Frequency times midpoint")
        .step("Find the midpoint of each class: halfway between its ends. Then, as though every value of the class "
              "were its midpoint, multiply by the frequency to estimate the total of the class.",
              productsTable(q))
        .answer(text("{}, {}, {} and {}", q.frequency(1) * q.midpoint(1), q.frequency(2) * q.midpoint(2),
                     q.frequency(3) * q.midpoint(3), q.frequency(4) * q.midpoint(4)),
                "Column");
}

Page estimatedMean(const mmmr4& q)
{
    // The two totals are kept as a fraction, so rounding waits until the end. A class with
    // midpoint 15 and frequency 4 adds 60 to the upper total and 4 to the lower.
    const Exact mean(q.totalOfProducts(), q.totalFrequency());
    return page("An estimate of the mean from a grouped table")
        .step("Find each midpoint, and multiply it by its frequency to estimate the total of each class.",
              productsTable(q))
        .step("Add the frequencies to count the values, and add the products to estimate the total of all of them.",
              column({maths("Total frequency = {}", Node(q.totalFrequency()).named("working9")),
                      maths("Total of the products = {}", Node(q.totalOfProducts()).named("working10"))},
                     4))
        .step("Share the total between the values. It is only an estimate, since the midpoints stand in for the true "
              "values. Round it to 2 decimal places.",
              working(11, "Mean = {} ÷ {} = {} {} {} minutes", q.totalOfProducts(), q.totalFrequency(),
                      static_cast<double>(q.totalOfProducts()) / q.totalFrequency(), mean.signBeforeFixed(2),
                      mean.fixed(2)))
        .answer(text("{} minutes", mean.fixed(2)), "Estimated mean, to 2 decimal places");
}

} // namespace

REGISTER_PAGE(200, meanOfList);
REGISTER_PAGE(201, modeOfList);
REGISTER_PAGE(202, medianOfList);
REGISTER_PAGE(203, rangeOfList);
REGISTER_PAGE(204, thirdNumber);
REGISTER_PAGE(205, fourthNumber);
REGISTER_PAGE(206, productColumn);
REGISTER_PAGE(207, modeOfTable);
REGISTER_PAGE(208, medianOfTable);
REGISTER_PAGE(209, meanOfTable);
REGISTER_PAGE(210, midpointColumn);
REGISTER_PAGE(211, productsColumn);
REGISTER_PAGE(212, estimatedMean);

} // namespace mp
