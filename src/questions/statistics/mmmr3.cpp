/*
 * Draws four consecutive values with frequencies, and lets the student fill in a column of
 * products before finding the mode, median and mean. The drawing is repeated until the mode and
 * median are each a single value of the table. The total must be stored before medianRow() is
 * called, because that method reads medcalc rather than adding up again.
 */
#include "questions/statistics/mmmr3.h"

#include "sheet/stem.h"

#include <algorithm>
#include <set>

namespace mp {

int mmmr3::frequency(int row) const
{
    // Rows count from 1, and at() throws for a row outside 1 to 4.
    return std::array{ft6, ft7, ft8, ft9}.at(row - 1);
}

int mmmr3::totalOfProducts() const
{
    int total = 0;
    for (int row = 1; row <= 4; ++row)
        total += product(row);
    return total;
}

int mmmr3::modeRow() const
{
    int largest = 1;
    for (int row = 2; row <= 4; ++row)
        if (frequency(row) > frequency(largest))
            largest = row;
    return largest;
}

int mmmr3::medianRow() const
{
    // For frequencies 2, 5, 1, 3 the total is 11 and the median is the 6th value. Row 1 reaches 2
    // and row 2 reaches 7, so the loop stops at row 2. The increment in the loop header moves to
    // the next row before adding its frequency.
    const int position = (medcalc + 1) / 2;
    int row = 1;
    for (int reached = ft6; reached < position; reached += frequency(++row)) {
    }
    return row;
}

Node mmmr3::table(const std::vector<std::pair<Node, std::function<Node(int)>>>& columns) const
{
    const Stem cell{"ftt"};
    std::vector<std::vector<Node>> rows{{text("Value"), text("Frequency")}};
    for (const auto& [heading, _] : columns)
        rows[0].push_back(heading);
    for (int row = 1; row <= 4; ++row) {
        rows.push_back({cell(row, value(row)), cell(row + 4, frequency(row))});
        for (const auto& [_, cellOf] : columns)
            rows.back().push_back(cellOf(row));
    }
    // The qualification is needed because this method's own name hides the free function.
    return mp::table(rows, {.headerRows = 1, .minColumnWidth = 90});
}

void mmmr3::setupquestion()
{
    ft1 = randomInRange({1, 4});
    // Four different frequencies with an odd total: the mode is one value, and the median one value of the table.
    do {
        for (int* drawn : {&ft6, &ft7, &ft8, &ft9})
            *drawn = randomInRange({1, 5});
    } while ((ft6 + ft7 + ft8 + ft9) % 2 == 0 || std::set{ft6, ft7, ft8, ft9}.size() < 4);
    medcalc = ft6 + ft7 + ft8 + ft9;
    medcalc2 = value(medianRow());
    const Exact mean = Exact(totalOfProducts(), medcalc);
    meancalc2 = mean.rounded(2).value();

    std::vector<Control> products;
    // These boxes are named ftinput5 to ftinput8, and the 9 in the names set further down follows
    // on from them.
    for (int row = 1; row <= 4; ++row)
        products.push_back(box("ftinput" + std::to_string(row + 4), digitsAndPoint, 4));
    say(column({text("The table shows the frequency of each value."),
                centred(table({{text("Value × frequency"), [&](int row) { return Node(products[row - 1]); }}}))},
               10));
    Part& column = ask(text("Complete the column of value × frequency."), Node{});
    for (const Control& each : products)
        column.boxIn(each);
    column.equalsEach({1.0 * product(1), 1.0 * product(2), 1.0 * product(3), 1.0 * product(4)}).page(206);

    names = {"", "ftinput", "Avans", 9};
    ask(text("What is the mode?"), box(digitsAndPoint, 4)).equals(value(modeRow())).page(207);
    ask(text("What is the median?"), box(digitsAndPoint, 4)).equals(medcalc2).page(208);
    ask(text("Work out the mean, to 2 decimal places."), box(digitsAndPoint, 6))
        .equalsRounded(mean, 2)
        .shows(mean.rounded(2).decimal())
        .page(209);
}

REGISTER_QUESTION(mmmr3);

} // namespace mp
