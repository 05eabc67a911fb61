/*
 * Builds four worked pages, two that multiply and two that divide, each a chain of steps ending in
 * an answer. All four open with startingFrom. The multiplication pages then pass their page
 * through withGrid, which appends the grid and its total, and finish it themselves. The division
 * pages rely on the question's dividend being an exact multiple of its divisor. Workings are
 * numbered by hand: withGrid takes 2 to 12, so a caller that adds its own starts at 13.
 */
#include "questions/number_a/numberops1.h"
#include "questions/number_a/numberops2.h"
#include "sheet/column_sum.h"
#include "worked/page.h"

namespace mp {

namespace {

Node figure(int number, int value)
{
    return working(number, "{}", value);
}

Page startingFrom(const char* heading, const Node& question)
{
    return page(heading).step("Start with the calculation as it is written.", question.named("working1"));
}

// For 34 x 12 the heads are 30 and 4 across, 10 and 2 down; the cells are 300, 40, 60 and 8, the
// column totals 360 and 48, and the sum 408.
Page withGrid(Page solution, int across, int down)
{
    const int acrossUnits = across % 10, acrossTens = across - acrossUnits;
    const int downUnits = down % 10, downTens = down - downUnits;
    // A column total is its head times the whole of down, which equals the two cells above it
    // because downTens + downUnits is down.
    const auto total = [&](int number, int head) { return figure(number, head * down).inked(Ink::Accent); };
    const Node grid =
        table({{"×", figure(2, acrossTens), figure(3, acrossUnits)},
               {figure(4, downTens), figure(6, acrossTens * downTens), figure(7, acrossUnits * downTens)},
               {figure(5, downUnits), figure(8, acrossTens * downUnits), figure(9, acrossUnits * downUnits)},
               {"Total", total(10, acrossTens), total(11, acrossUnits)}},
              {.headerRows = 1, .headerColumns = 1, .minColumnWidth = 80});
    return solution
        .step("Split each number into tens and units. Multiply to fill each cell, then add up each column.", grid)
        .step("Add the two totals.",
              maths("{} + {} = {}", acrossTens * down, acrossUnits * down, figure(12, across * down)));
}

Page gridMultiplication(const numberops1& q)
{
    return withGrid(startingFrom("Multiplying with a grid", q.U2fqu1qu3), q.U2fqu1e, q.U2fqu1f)
        .answer(q.U2fqu1e * q.U2fqu1f);
}

Page decimalMultiplication(const numberops2& q)
{
    // Stays a whole number until the end, where dividing by 100.0 rather than 100 keeps the
    // decimals: 408 gives 4.08, not 4.
    const int product = q.U2fqu1m * q.U2fqu1n;
    const Page start =
        startingFrom("Multiplying decimals with a grid", q.U2fqu1qu7)
            .step("Multiply both by 10 to make whole numbers.", working(13, "{} x {}", q.U2fqu1m, q.U2fqu1n));
    return withGrid(start, q.U2fqu1m, q.U2fqu1n)
        .step("That is $10 x 10$ times too big, so divide by 100.", maths("{} ÷ 100 = {}", product, product / 100.0))
        .answer(working(14, "{}", product / 100.0));
}

Page chunking(const numberops1& q)
{
    const int divisor = q.U2fqu1h;
    const int units = q.U2fqu1g % 10;
    const int tens = q.U2fqu1g - units;
    // What the second chunk must take away. It comes from the quotient, not the dividend, so the
    // subtraction shown holds only if the dividend is quotient times divisor: for 161 ÷ 7 = 23,
    // the first chunk takes 20 x 7 = 140 and leaves 3 x 7 = 21.
    const int left = units * divisor;
    Page solution =
        startingFrom("Dividing by subtracting chunks", q.U2fqu1qu4)
            .step(text("Start by subtracting a multiple of {} from {}", divisor, q.U2fqu1hh).named("working2"),
                  maths("{} {} = {} - {} = {}", figure(3, q.U2fqu1hh), working(4, "- {} x {}", tens, divisor),
                        q.U2fqu1hh, tens * divisor, figure(5, left)));
    // A whole number of tens goes in with nothing left, so a second chunk would take away nothing.
    if (units == 0)
        return solution
            .step(text("Nothing is left, so that one chunk took away all of {}: {} lots of {}.", q.U2fqu1hh, tens,
                       divisor))
            .answer(figure(9, q.U2fqu1g));
    return solution
        .step(text("Keep subtracting multiples of {} from the answers until you get 0", divisor).named("working6"),
              maths("{} {} = {} - {} = 0", left, working(7, "- {} x {}", units, divisor), left, left))
        .step(text("Count how many lots of {} you have taken away.", divisor),
              maths("{} = {}", working(8, "{} + {}", units, tens), q.U2fqu1g))
        .answer(figure(9, q.U2fqu1g));
}

// The quotient is below 1, so all the units of the dividend are carried.
Page decimalDivision(const numberops2& q)
{
    const int divisor = q.U2fqu1p;
    // The dividend is held in tenths, so 42 is 4.2 and has 4 units. These must be fewer than the
    // divisor for the 0 in the quotient to hold: 4.2 ÷ 7 is 0.6.
    const int units = q.U2fqu1pp / 10;
    // Worked out again from the dividend, so that the page checks the question's answer.
    const int quotient = q.U2fqu1pp / divisor;
    // The raised 4 in front of the 2 reads as 42 tenths, the number divided next.
    const Node tenths = maths("{}{}", raised(figure(7, units)).inked(Ink::Accent), figure(5, q.U2fqu1pp % 10));
    const Node bracket = shortDivision(figure(3, divisor), {figure(4, units), " . ", tenths},
                                       {figure(6, 0), " . ", figure(8, quotient)});
    return startingFrom("Dividing by a decimal", q.U2fqu1qu8)
        .step("Multiply both by 10, so that you divide by a whole number. The answer stays the same.",
              working(2, "{} ÷ {}", fixedText(q.U2fqu1pp / 10.0, 1), divisor))
        .step("Use short division, with the decimal points lined up.", bracket.sized(26))
        .step(column({text("Look at the small {}.", units),
                      text("This is the remainder that gets carried on from {} ÷ {}", units, divisor).named("message")},
                     2),
              maths("{} ÷ {} = 0 remainder {}", units, divisor, units))
        .step(text("That makes {} tenths to divide.", q.U2fqu1pp),
              maths("{} tenths ÷ {} = {} tenths", q.U2fqu1pp, divisor, quotient))
        .answer(quotient / 10.0);
}

} // namespace

REGISTER_PAGE(215, gridMultiplication);
REGISTER_PAGE(216, chunking);
REGISTER_PAGE(219, decimalMultiplication);
REGISTER_PAGE(220, decimalDivision);

} // namespace mp
