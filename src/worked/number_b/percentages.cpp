/*
 * Builds the worked pages for reading, writing and finding percentages, and for changing an amount
 * by one. Percentages with a simple unit fraction are found by one division. Others are worked out
 * twice on the same page, first from pieces through addBuildingUp and then with a multiplier, and
 * both methods must reach the same result. The working line numbers on those pages fit around the
 * ones addBuildingUp uses.
 */
#include "questions/number_b/fdp15.h"
#include "questions/number_b/fdp3.h"
#include "questions/number_b/fdp8.h"
#include "questions/number_b/fdp9.h"
#include "sheet/shaded_parts.h"
#include "worked/number_b/percentage_steps.h"

namespace mp {
namespace {

constexpr const char* inPieces = "Method 1: build it up from 10%, 5% and 1%";
constexpr const char* byMultiplier = "Method 2: use a multiplier";

// The bold accent line separates the two methods, whose steps otherwise follow each other on one
// page.
Node method(const char* title)
{
    return text(title).bold().inked(Ink::Accent);
}

Page shadedSquares(const fdp15& q)
{
    // The count is split into full rows and left over squares: 37 is shown as 3 x 10 + 7. As the
    // square has 100 cells, the count is also the percentage.
    const int shaded = q.U2qu7a;
    return page("A percentage is a number out of 100")
        .show(centred(hundredSquare(shaded, 230)))
        .step("The large square is cut into 10 rows of 10 small squares.", maths("10 x 10 = 100"))
        .step("Count the shaded ones: 10 for each full row, then any left over.",
              maths("{} x 10 + {} = {}", shaded / 10, shaded % 10, shaded))
        .step("Per cent means out of 100.",
              maths("{} out of 100 = {} = {}%", workings(1, shaded), frac(shaded, 100), shaded))
        .answer(working(2, "{}%", shaded));
}

// A mark of 7 out of 20 becomes 0.35 and then 35%. The denominator must not be 0.
Page markAsPercentage(Fraction mark)
{
    return page("Writing one number as a percentage of another")
        .step(text("Write {} out of {} as a fraction.", mark.numerator, mark.denominator), workings(1, mark))
        .step("Divide to turn the fraction into a decimal.",
              working(3, "{} ÷ {} = {}", mark.numerator, mark.denominator, mark.value()))
        .step("Per cent means out of 100, so multiply by 100.",
              working(4, "{} x 100 = {}%", mark.value(), 100 * mark.value()))
        .answer(maths("{}%", 100 * mark.value()));
}

Node percentageOf(int percentage, int amount)
{
    return restated(text("Find {}% of {}", workings(1, percentage), workings(2, amount)));
}

// A percentage that is a unit fraction.
Page byDividing(int percentage, const char* fractionName, int amount)
{
    // The percentage must divide 100 exactly: 10 gives 10 and 50 gives 2, but 30 would give 3,
    // which is not its fraction. The amount must be a multiple of the divisor too, or the integer
    // divisions below lose the remainder. The callers pass multiples of 10, which suits both.
    const int divisor = 100 / percentage;
    return page("Finding " + std::to_string(percentage) + "% of an amount")
        .show(percentageOf(percentage, amount))
        .show(centred(shadedBar({1, divisor}, amount / divisor, 600)))
        .step(text("{}% means {} out of 100, which is {}.", percentage, percentage, fractionName),
              maths("{}% = {} = {}", percentage, frac(percentage, 100), frac(1, divisor)))
        .step(text("To find {}, divide by {}.", fractionName, divisor),
              working(3, "{} ÷ {} = {}", amount, divisor, amount / divisor))
        .answer(amount / divisor);
}

Page anyPercentage(int percentage, int amount)
{
    // The integers are multiplied first and divided once at the end: 35% of 80 is 2800 / 100.0 =
    // 28.
    const double result = percentage * amount / 100.0;
    Page steps = page("Finding a percentage of an amount");
    steps.show(percentageOf(percentage, amount)).show(method(inPieces));
    addBuildingUp(steps, percentage, amount);
    return steps.show(method(byMultiplier))
        .step(text("{}% is {} out of 100, or {}. Multiply the amount by that.", percentage, percentage,
                   percentage / 100.0),
              working(7, "{} x {} = {}", percentage / 100.0, amount, result))
        .answer(result);
}

// The change is negative for a decrease.
Page changing(int change, int amount)
{
    const bool rises = change > 0;
    // The size without its sign is what the wording and the pieces need. addBuildingUp keeps only
    // pieces with a count above 0, so a negative percentage would leave it none.
    const int percentage = std::abs(change);
    const double multiplier = (100 + change) / 100.0;
    // The result comes from the whole new percentage, so one value ends both methods. For a change
    // of -15 on 60, 15% is 9 and 60 - 9 = 51, and 0.85 x 60 is 51 as well.
    const double result = (100 + change) * amount / 100.0;
    Page steps = page(rises ? "Increasing by a percentage" : "Decreasing by a percentage");
    steps.show(restated(workings(1, text("{} {} by {}%", rises ? "Increase" : "Decrease", amount, percentage))))
        .show(method(inPieces));
    addBuildingUp(steps, percentage, amount);
    return steps
        .step(rises ? "It is an increase, so add this on." : "It is a decrease, so take this away.",
              working(9, "{} {} {} = {}", amount, rises ? "+" : "-", percentage * amount / 100.0, result))
        .show(method(byMultiplier))
        .step("The amount starts as 100%. Find what percentage it becomes.", workings(10, changedPercentage(change)))
        .step(text("{}% as a decimal is {}. Multiply the amount by that.", 100 + change, multiplier),
              working(7, "{} x {} = {}", multiplier, amount, result))
        .answer(result);
}

} // namespace

REGISTER_PAGE(123, [](const fdp3& q) { return markAsPercentage({q.U2fqu7o, q.U2fqu7n}); });
REGISTER_PAGE(124, [](const fdp3& q) { return markAsPercentage({q.U2fqu7ob, q.U2fqu7nb}); });
// The questions hold the amounts in tens, so they are multiplied by 10 here before they reach a
// page.
REGISTER_PAGE(140, [](const fdp8& q) { return byDividing(10, "one tenth", 10 * q.U2qu7h); });
REGISTER_PAGE(141, [](const fdp8& q) { return byDividing(50, "one half", 10 * q.U2qu7i); });
REGISTER_PAGE(142, [](const fdp8& q) { return anyPercentage(q.U2qu7j, 10 * q.U2qu7k); });
REGISTER_PAGE(143, [](const fdp8& q) { return anyPercentage(q.U2qu7l, 10 * q.U2qu7m); });
REGISTER_PAGE(144, [](const fdp9& q) { return changing(q.U2qu7i, 10 * q.U2qu7j); });
// The minus sign turns the stored size into a decrease, which changes the title, the wording and
// the multiplier.
REGISTER_PAGE(145, [](const fdp9& q) { return changing(-q.U2qu7k, 10 * q.U2qu7l); });
REGISTER_PAGE(157, shadedSquares);

} // namespace mp
