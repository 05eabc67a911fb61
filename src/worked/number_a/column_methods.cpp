/*
 * Builds worked column additions and subtractions, with one pair of methods for both whole numbers
 * and decimals with one place. Each number is an integer counted in the right-hand column, so 3.7
 * is handled as 37, and / 10 and % 10 split it into its two figures. A Columns value supplies the
 * headings, the point and the wording, and decides whether a leading 0 is written. The full sum is
 * set out first; the steps after it explain the numbered figures from right to left, and the
 * answer is scaled back at the end.
 */
#include "questions/number_a/numberops1.h"
#include "questions/number_a/numberops2.h"
#include "sheet/column_sum.h"
#include "worked/page.h"

namespace mp {

namespace {

// The two columns of a sum, whose numbers are counted in its right-hand column.
struct Columns {
    const char* left;
    const char* right;
    bool hasPoint;
    // A format string with two places, filled with the right-hand figures of both numbers.
    const char* carryNote;
    const char* carried; // what a carry of 1 is worth: 1 ten, 1 unit

    // A whole number is written without a leading 0; a decimal keeps the 0 before its point.
    bool writes(int leftDigit) const { return hasPoint || leftDigit != 0; }

    // Undoes the counting in tenths: 37 becomes 3.7 with a point and stays 37 without.
    double value(int count) const { return hasPoint ? count / 10.0 : count; }

    SumRow headings() const { return notes(text(left), text(right), Ink::Muted); }

    SumRow notes(const Node& first, const Node& second, Ink ink) const
    {
        // The empty middle cell stands over the point, so that the small notes line up with the
        // figures below them.
        return {{}, {first.sized(16).inked(ink), {}, second.sized(16).inked(ink)}};
    }

    SumRow figures(Node sign, Node first, Node second, bool ruledAbove = false) const
    {
        return {sign, {first, hasPoint ? "." : " ", second}, ruledAbove};
    }

    Page start(const char* heading, const Node& question, std::vector<SumRow> rows) const
    {
        return page(heading).step(text("Set out {} in columns, with the {} lined up.", question.named("working1"),
                                       hasPoint ? "decimal points" : "units"),
                                  columnSum(std::move(rows)).sized(24));
    }
};

// The values follow the order of the fields in Columns, so a field added in the middle would shift
// the ones after it.
constexpr Columns wholeNumbers{"tens", "units", false, "Carry the 10s value of {} + {} onto the 10s column", "ten"};
constexpr Columns decimals{"units", "tenths", true, "Carry the 1 from {} + {} onto the units column", "unit"};

Node digit(int number, int value)
{
    return working(number, "{}", value);
}

// The figure of the left-hand column, or nothing where a whole number has no tens.
Node leftDigit(const Columns& columns, int number, int value)
{
    // A missing figure is still a numbered working that holds a space, so the cell and its number
    // exist in either case.
    return columns.writes(value) ? digit(number, value) : working(number, " ");
}

// Adds the left-hand column: only the figures that it holds, and the carry.
void addLeftColumn(Page& solution, const Columns& columns, int a, int b, bool carries)
{
    std::vector<int> terms;
    // Decimals put both figures in the list even when they are 0, so the cases of no term and one
    // term below arise only for whole numbers.
    for (const int figure : {a / 10, b / 10})
        if (columns.writes(figure))
            terms.push_back(figure);
    if (carries)
        terms.push_back(1);
    const int sum = a / 10 + b / 10 + carries;
    // 3 + 4 has no tens and no carry, so there is no left-hand step at all.
    if (terms.empty())
        return;
    // A carry is itself a term, so one term with a carry means that neither number has tens, as in
    // 7 + 8. Without a carry it is a sum such as 24 + 5, where one number brings the 2.
    if (terms.size() == 1) {
        if (carries)
            solution.step(
                text("Nothing else is in the {} column, so write the 1 that you carried there.", columns.left));
        else
            solution.step(text("Only {} has {}, so write its {} in the {} column.", a / 10 ? a : b, columns.left, sum,
                               columns.left));
        return;
    }
    std::string sumText = std::to_string(terms.front());
    for (std::size_t i = 1; i < terms.size(); ++i)
        sumText += " + " + std::to_string(terms[i]);
    solution.step(text("Add the {}{}.", columns.left, carries ? ", with the 1 that you carried" : ""),
                  maths("{} = {}", sumText, sum));
}

Page addition(const Columns& columns, const Node& question, int a, int b)
{
    // Two figures add to at most 18, so the carry is 0 or 1. For 27 + 15 the right side makes 12:
    // write 2, carry 1, and the tens are 2 + 1 + 1 = 4.
    const int rightSum = a % 10 + b % 10;
    const bool carries = rightSum >= 10;
    const int total = a + b;

    // In the bottom row the right-hand figure has number 6 and the left-hand one 7, the order in
    // which the method fills them. A total over 99 puts two figures in the left-hand cell: 125
    // gives 12 and 5.
    Page solution = columns.start("Column addition", question,
                                  {columns.headings(), columns.notes(carries ? Node(1) : Node(), {}, Ink::Accent),
                                   columns.figures({}, leftDigit(columns, 2, a / 10), digit(3, a % 10)),
                                   columns.figures("+", leftDigit(columns, 4, b / 10), digit(5, b % 10)),
                                   columns.figures({}, leftDigit(columns, 7, total / 10), digit(6, total % 10), true)});
    solution.step(text("Start on the right: add the {}.", columns.right),
                  maths("{} + {} = {}", a % 10, b % 10, rightSum));
    if (carries)
        solution.step(text(columns.carryNote, a % 10, b % 10).named("working9"),
                      text("Write {}, carry 1 {}", total % 10, columns.carried));
    addLeftColumn(solution, columns, a, b, carries);
    return solution.answer(columns.value(total));
}

// Expects a to be at least b, both not negative; otherwise / 10 and % 10 of the difference would
// not give figures that can be written in the columns.
Page subtraction(const Columns& columns, const Node& question, int a, int b)
{
    const bool borrows = b % 10 > a % 10;
    // The bool counts as 0 or 1, so a single pair of formulas covers both cases. For 42 - 17 the
    // left becomes 3 and the right 12, and then 12 - 7 = 5 and 3 - 1 = 2.
    const int left = a / 10 - borrows;
    const int right = a % 10 + 10 * borrows;
    const int difference = a - b;
    // The original figures of the top number are struck out only if the borrowed ones are written
    // above them.
    const auto old = [&](Node figure) { return borrows ? struck(figure) : figure; };

    Page solution = columns.start(
        "Column subtraction", question,
        {columns.headings(), borrows ? columns.notes(leftDigit(columns, 10, left), right, Ink::Accent) : SumRow{},
         columns.figures({}, old(leftDigit(columns, 2, a / 10)), old(digit(3, a % 10))),
         columns.figures("-", leftDigit(columns, 4, b / 10), digit(5, b % 10)),
         columns.figures({}, leftDigit(columns, 7, difference / 10), digit(6, difference % 10), true)});
    if (borrows)
        solution.step(text("Borrow from the {} column since ${} - {}$ is less than 0", columns.left, a % 10, b % 10)
                          .named("working9"),
                      text("{} becomes {}, and {} becomes {}", a / 10, left, a % 10, right));
    solution.step(text("Subtract the {}, on the right, first.", columns.right),
                  maths("{} - {} = {}", right, b % 10, difference % 10));
    // A whole number with no tens left over needs no step for them.
    if (!columns.writes(left) && !columns.writes(b / 10))
        return solution.answer(columns.value(difference));
    // Reached only for whole numbers, as in 45 - 3, where the 4 comes straight down. The next case
    // is one like 45 - 42, whose tens cancel and are left blank; a decimal writes its 0 and goes
    // to the last case.
    if (!columns.writes(b / 10))
        solution.step(text("Then the {}: {} has none to take away, so write {}.", columns.left, b, left));
    else if (!columns.writes(difference / 10))
        solution.step(text("Then subtract the {}.", columns.left),
                      text("${} - {} = 0$, so the answer has no {}", left, b / 10, columns.left));
    else
        solution.step(text("Then subtract the {}.", columns.left),
                      maths("{} - {} = {}", left, b / 10, difference / 10));
    return solution.answer(columns.value(difference));
}

} // namespace

// The type of the lambda's parameter names the question that a page reads. The decimal pages pass
// counts of tenths, which is what the decimals columns expect.
REGISTER_PAGE(213, [](const numberops1& q) { return addition(wholeNumbers, q.U2fqu1qu1, q.U2fqu1a, q.U2fqu1b); });
REGISTER_PAGE(214, [](const numberops1& q) { return subtraction(wholeNumbers, q.U2fqu1qu2, q.U2fqu1c, q.U2fqu1d); });
REGISTER_PAGE(217, [](const numberops2& q) { return addition(decimals, q.U2fqu1qu5, q.U2fqu1i, q.U2fqu1j); });
REGISTER_PAGE(218, [](const numberops2& q) { return subtraction(decimals, q.U2fqu1qu6, q.U2fqu1k, q.U2fqu1l); });

} // namespace mp
