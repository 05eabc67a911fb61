/*
 * Draws a grouped table of times and leads the student through the estimate of its mean:
 * midpoints, then products, then the mean. The last two parts are tied to the midpoint part, so
 * the answers they accept can be worked out again from what the student typed there. Callbacks do
 * this with exact fractions and the frequencies held in the members.
 */
#include "questions/statistics/mmmr4.h"

#include "sheet/stem.h"

#include <array>

namespace mp {
namespace {

// The student's midpoints, each read exactly; none when a box holds no decimal.
std::optional<std::array<Exact, 4>> typedMidpoints(const Entry& entry)
{
    std::array<Exact, 4> midpoints;
    // Each box is converted inside the condition, and the first one that gives no valid number
    // ends the reading, so a caller gets four usable midpoints or none.
    for (std::size_t row = 0; row < 4; ++row)
        if (midpoints[row] = Exact::ofDecimal(entry.text(row)); !midpoints[row].isValid())
            return std::nullopt;
    return midpoints;
}

} // namespace

int mmmr4::bound(int number) const
{
    // ft1 is the lowest bound and ft2 to ft5 are the widths, all in tens. With ft1 = 1 and ft2 =
    // 3, bound 0 is 10 and bound 1 is 40.
    const std::array<int, 5> tens{ft1, ft2, ft3, ft4, ft5};
    int bound = 0;
    for (int step = 0; step <= number; ++step)
        bound += 10 * tens.at(step);
    return bound;
}

int mmmr4::frequency(int row) const
{
    return std::array{ft6, ft7, ft8, ft9}.at(row - 1);
}

int mmmr4::totalOfProducts() const
{
    int total = 0;
    for (int row = 1; row <= 4; ++row)
        total += frequency(row) * midpoint(row);
    return total;
}

Node mmmr4::classOf(int row) const
{
    return maths("{} < $P$ ≤ {}", bound(row - 1), bound(row));
}

Node mmmr4::table(const std::vector<std::pair<Node, std::function<Node(int)>>>& columns) const
{
    const Stem cell{"ftt"};
    std::vector<std::vector<Node>> rows{{text("Time, $P$ (minutes)"), text("Frequency")}};
    for (const auto& [heading, _] : columns)
        rows[0].push_back(heading);
    for (int row = 1; row <= 4; ++row) {
        // Frequencies take cell numbers 5 to 8, as the classes already use ftt1 to ftt4.
        rows.push_back({classOf(row).named("ftt" + std::to_string(row)), cell(row + 4, frequency(row))});
        for (const auto& [_, cellOf] : columns)
            rows.back().push_back(cellOf(row));
    }
    return mp::table(rows, {.headerRows = 1, .minColumnWidth = 80});
}

void mmmr4::setupquestion()
{
    // A draw of at least 1 gives every class a width of 10 or more, so the bounds strictly rise,
    // up to 200 at most.
    for (int* drawn : {&ft1, &ft2, &ft3, &ft4, &ft5})
        *drawn = randomInRange({1, 4});
    for (int* drawn : {&ft6, &ft7, &ft8, &ft9})
        *drawn = randomInRange({1, 5});

    // Two loops, so that the boxes are created and numbered column by column: ftinput1 to ftinput4
    // for midpoints, ftinput5 to ftinput8 for products.
    std::vector<Control> midpoints, products;
    for (int row = 1; row <= 4; ++row)
        midpoints.push_back(box("ftinput" + std::to_string(row), digitsAndPoint, 4));
    for (int row = 1; row <= 4; ++row)
        products.push_back(box("ftinput" + std::to_string(row + 4), digitsAndPoint, 5));
    say(column({text("The table shows how long some journeys took, in minutes."),
                centred(table({{text("Midpoint"), [&](int row) { return Node(midpoints[row - 1]); }},
                               {text("Frequency × midpoint"), [&](int row) { return Node(products[row - 1]); }}}))},
               10));

    Part& middles = ask(text("Complete the column of midpoints."), Node{});
    // The true answers are collected in row order, matching the order in which the boxes are added
    // to the part.
    std::vector<Exact> trueMidpoints, trueProducts;
    for (int row = 1; row <= 4; ++row) {
        middles.boxIn(midpoints[row - 1]);
        trueMidpoints.push_back(midpoint(row));
        trueProducts.push_back(frequency(row) * midpoint(row));
    }
    middles.equalsEachExactly(trueMidpoints).blankWhen(anyEmpty).page(210);

    // The next two parts are right for the true midpoints or for the student's own, but a cross shows the true ones.
    Part& timesMidpoint = ask(text("Complete the column of frequency × midpoint."), Node{});
    for (const Control& each : products)
        timesMidpoint.boxIn(each);
    timesMidpoint.equalsEachExactly(trueProducts)
        .blankWhen(anyEmpty)
        .followsThrough(
            middles,
            [this](Part& part, const Entry& typed) {
                // The entry is that of the midpoint part, not of this one. If it cannot be read as
                // four decimals, the callback returns false before setting any answer on the part.
                const auto own = typedMidpoints(typed);
                if (!own)
                    return false;
                std::vector<Exact> followed;
                // For a class from 10 to 40 with frequency 3, a student who typed 20 as its
                // midpoint is followed with 60, beside the true 75.
                for (int row = 1; row <= 4; ++row)
                    followed.push_back(Exact(frequency(row)) * (*own)[row - 1]);
                part.equalsEachExactly(followed);
                return true;
            },
            Follows::AlsoTheTrueAnswerShowingIt)
        .page(211);

    names = {"", "ftinput", "Avans", 9};
    ask(text("Work out an estimate of the mean time, to 2 decimal places."), box(digitsAndPoint, 6))
        .equalsRounded(Exact(totalOfProducts(), totalFrequency()), 2)
        .followsThrough(
            middles,
            [this](Part& part, const Entry& typed) {
                const auto own = typedMidpoints(typed);
                if (!own)
                    return false;
                // The typed midpoints are multiplied again here, so the mean follows from the
                // midpoint boxes alone and a slip in the product column does not affect it.
                Exact sum = 0;
                for (int row = 1; row <= 4; ++row)
                    sum = sum + Exact(frequency(row)) * (*own)[row - 1];
                // Wrapping the total in Exact keeps the division a fraction, so the only rounding
                // is the one to 2 decimal places.
                part.equalsRounded(sum / Exact(totalFrequency()), 2);
                return sum.isValid();
            },
            Follows::AlsoTheTrueAnswerShowingIt)
        .page(212);
}

REGISTER_QUESTION(mmmr4);

} // namespace mp
