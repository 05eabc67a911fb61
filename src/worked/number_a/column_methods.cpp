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
    const char* carryNote;

    double value(int count) const { return hasPoint ? count / 10.0 : count; }

    SumRow headings() const { return notes(text(left), text(right), Ink::Muted); }

    SumRow notes(const Node& first, const Node& second, Ink ink) const
    {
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

constexpr Columns wholeNumbers{"tens", "units", false, "Carry the 10s value of {} + {} onto the 10s column"};
constexpr Columns decimals{"units", "tenths", true, "Carry the 1 from {} + {} onto the units column"};

Node digit(int number, int value)
{
    return working(number, "{}", value);
}

Page addition(const Columns& columns, const Node& question, int a, int b)
{
    const int rightSum = a % 10 + b % 10;
    const bool carries = rightSum >= 10;
    const int total = a + b;

    Page solution = columns.start("Column addition", question,
                                  {columns.headings(), columns.notes(carries ? Node(1) : Node(), {}, Ink::Accent),
                                   columns.figures({}, digit(2, a / 10), digit(3, a % 10)),
                                   columns.figures("+", digit(4, b / 10), digit(5, b % 10)),
                                   columns.figures({}, digit(7, total / 10), digit(6, total % 10), true)});
    solution.step(text("Start on the right: add the {}.", columns.right),
                  maths("{} + {} = {}", a % 10, b % 10, rightSum));
    if (carries)
        solution.step(text(columns.carryNote, a % 10, b % 10).named("working9"), text("Write {}, carry 1", total % 10));
    return solution
        .step(text("Add the {}{}.", columns.left, carries ? ", with the 1 that you carried" : ""),
              maths("{} + {}{} = {}", a / 10, b / 10, carries ? " + 1" : "", total / 10))
        .answer(columns.value(total));
}

Page subtraction(const Columns& columns, const Node& question, int a, int b)
{
    const bool borrows = b % 10 > a % 10;
    const int left = a / 10 - borrows;
    const int right = a % 10 + 10 * borrows;
    const int difference = a - b;
    const auto old = [&](Node figure) { return borrows ? struck(figure) : figure; };

    Page solution =
        columns.start("Column subtraction", question,
                      {columns.headings(), borrows ? columns.notes(digit(10, left), right, Ink::Accent) : SumRow{},
                       columns.figures({}, old(digit(2, a / 10)), old(digit(3, a % 10))),
                       columns.figures("-", digit(4, b / 10), digit(5, b % 10)),
                       columns.figures({}, digit(7, difference / 10), digit(6, difference % 10), true)});
    if (borrows)
        solution.step(text("Borrow from the {} column since ${} - {}$ is less than 0", columns.left, a % 10, b % 10)
                          .named("working9"),
                      text("{} becomes {}, and {} becomes {}", a / 10, left, a % 10, right));
    return solution
        .step(text("Subtract the {}, on the right, first.", columns.right),
              maths("{} - {} = {}", right, b % 10, difference % 10))
        .step(text("Then subtract the {}.", columns.left), maths("{} - {} = {}", left, b / 10, difference / 10))
        .answer(columns.value(difference));
}

} // namespace

REGISTER_PAGE(213, [](const numberops1& q) { return addition(wholeNumbers, q.U2fqu1qu1, q.U2fqu1a, q.U2fqu1b); });
REGISTER_PAGE(214, [](const numberops1& q) { return subtraction(wholeNumbers, q.U2fqu1qu2, q.U2fqu1c, q.U2fqu1d); });
REGISTER_PAGE(217, [](const numberops2& q) { return addition(decimals, q.U2fqu1qu5, q.U2fqu1i, q.U2fqu1j); });
REGISTER_PAGE(218, [](const numberops2& q) { return subtraction(decimals, q.U2fqu1qu6, q.U2fqu1k, q.U2fqu1l); });

} // namespace mp
