/*
 * Builds three worked pages from a two-way table of year group against art and music. filledTable
 * sets six values into the question's table under the names twtinput1 to twtinput6, and trueAsked
 * supplies the right ones. Only the ratio page can follow the student's own figures instead.
 */
#include "questions/statistics/twoway1.h"
#include "worked/page.h"

#include <cstdlib>

namespace mp {
namespace {

// The table with every cell filled: from the given cells and totals, or as the student typed it.
Node filledTable(const twoway1& q, const std::array<std::string, 6>& asked)
{
    std::array<Node, 6> cells;
    for (std::size_t i = 0; i < 6; ++i)
        cells[i] = highlighted(text("{}", asked[i]).inked(Ink::Accent)).named("twtinput" + std::to_string(i + 1));
    return q.tableWith(cells);
}

std::array<std::string, 6> trueAsked(const twoway1& q)
{
    const auto cells = q.trueCells();
    std::array<std::string, 6> asked;
    // For each of the six gaps, askedCells gives the index of its value in trueCells, so the order
    // here has to match the twtinput names.
    for (std::size_t i = 0; i < 6; ++i)
        asked[i] = cells[twoway1::askedCells[i]];
    return asked;
}

Page completedTable(const twoway1& q)
{
    // The steps go in an order in which each needs only given or already found cells. With a, b,
    // c, d = 12, 8, 10, 20 and a total of 50 they run 28 - 8 = 20, 10 + 20 = 30, 50 - 30 = 20, 20
    // - 8 = 12 and 12 + 10 = 22. The third holds only if twttotal equals a + b + c + d.
    const int a = q.twtno1, b = q.twtno2, c = q.twtno4, d = q.twtno5;
    return page("Completing a two-way table")
        .step("Each total is the sum of its row or its column. Start where only one cell is missing: Music has its "
              "total and Year 10's count.",
              working(1, "Year 11, music = {} - {} = {}", b + d, b, d))
        .step("Now Year 11's row is complete.", working(2, "Year 11 in all = {} + {} = {}", c, d, c + d))
        .step(text("Everyone is the {} students of the survey. Year 10 is what is left after Year 11.", q.twttotal),
              working(3, "Year 10 in all = {} - {} = {}", q.twttotal, c + d, a + b))
        .step("Take Year 10's music from its total to get its art.",
              working(4, "Year 10, art = {} - {} = {}", a + b, b, a))
        .step("Add the art column.", working(5, "Art in all = {} + {} = {}", a, c, a + c))
        .answer(filledTable(q, trueAsked(q)), "The table");
}

Page differenceOfTotals(const twoway1& q)
{
    const int first = q.twtno1 + q.twtno2, second = q.twtno4 + q.twtno5;
    // Put in order so that the difference is never negative; equal totals give 0.
    const int larger = std::max(first, second), smaller = std::min(first, second);
    return page("The difference of two totals")
        .show(filledTable(q, trueAsked(q)))
        .step(text("The row totals are {} for Year 10 and {} for Year 11. The difference is the larger take away the "
                   "smaller.",
                   first, second),
              working(1, "{} - {}", larger, smaller))
        .answer(maths("= {}", Node(larger - smaller).named("working2")), "Difference");
}

Page ratioFromTable(const twoway1& q)
{
    const auto typed = q.typedCells();
    // The typed table is used only if both cells of the ratio are filled and they do not both read
    // as zero. atoi gives 0 for text with no leading number, so "ab" and "cd" fall back to the
    // true cells, while "0" and "12" are kept.
    const bool ownTable = !typed[0].empty() && !typed[4].empty() &&
                          !(std::atoi(typed[0].c_str()) == 0 && std::atoi(typed[4].c_str()) == 0);
    const auto cells = ownTable ? typed : trueAsked(q);
    Page worked = page("A ratio from a two-way table").show(filledTable(q, cells));
    if (ownTable)
        worked.step("This is the table as you filled it in: the ratio is marked on your own cells, so it is worked "
                    "from them here.");
    return worked
        .step(text("The ratio asked for is Year 10's art, {}, to all of art, {}, in that order.", cells[0], cells[4]),
              maths("{} : {}", Node(cells[0]).named("working1"), Node(cells[4]).named("working2")))
        .answer(maths("{} : {}", cells[0], cells[4]), "Ratio");
}

} // namespace

REGISTER_PAGE(440, completedTable);
REGISTER_PAGE(441, differenceOfTotals);
REGISTER_PAGE(442, ratioFromTable);

} // namespace mp
