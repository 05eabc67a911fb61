/*
 * Draws four frequencies and four class widths, and puts an answer box for each density in the
 * last column of the table. The boxes are created before the table, and each is then tied to its
 * own part, so the questions below add no boxes of their own.
 */
#include "questions/statistics/histogram1.h"

#include <numeric>

namespace mp {

int histogram1::bound(int k) const
{
    // Bound 0 adds up an empty range and is 0. The widths total at most 10 tens, so the last bound
    // stays within 100 percent.
    return 10 * std::accumulate(histonoWidth.begin(), histonoWidth.begin() + k, 0);
}

Exact histogram1::density(int k) const
{
    // Rounding the fraction keeps halves exact: 23 over 20 is 1.15 and goes to 1.2, whereas a
    // double holds slightly less than 1.15.
    return Exact(histono[k - 1], bound(k) - bound(k - 1)).rounded(1);
}

Node histogram1::scoreTable(const std::array<Node, 4>& densities) const
{
    std::vector<std::vector<Node>> rows{
        {text("Percentage, $P$").bold(), text("Frequency").bold(), text("Frequency density").bold()}};
    for (int k = 1; k <= 4; ++k)
        rows.push_back({text("{} < $P$ ≤ {}", bound(k - 1), bound(k)).named("histo" + std::to_string(k)),
                        Node(histono[k - 1]).named("histo" + std::to_string(k + 4)), densities[k - 1]});
    return table(rows, {.headerRows = 1, .minColumnWidth = 80});
}

void histogram1::setupquestion()
{
    names = {.box = "histoinput", .shown = "histans"};
    for (int& frequency : histono)
        frequency = randomInRange(lowhighfrequency);
    for (std::size_t k = 0; k < histonoWidth.size(); ++k)
        histonoWidth[k] = randomInRange(lowhighwidth[k]);
    const int total = std::accumulate(histono.begin(), histono.end(), 0);

    std::vector<Control> boxes;
    std::array<Node, 4> cells;
    // Each control is used twice, as a table cell and, through boxes, as the box of a part.
    for (Node& cell : cells)
        cell = boxes.emplace_back(box(digitsAndPoint, 4));
    say(column({text("The following grouped frequency table shows the percentages scored by {} students in an English "
                     "test. A histogram is to be drawn from this data:",
                     total)
                    .named("histoqutext"),
                centred(scoreTable(cells)), text("Work out the frequency density of each class, to 1 decimal place.")},
               10));
    sayInColumns(2);
    for (int k = 1; k <= 4; ++k)
        ask(text("The frequency density of {} < $P$ ≤ {}", bound(k - 1), bound(k)), Node{})
            .boxIn(boxes[k - 1])
            .equalsRounded(Exact(histono[k - 1], bound(k) - bound(k - 1)), 1)
            .shows(text("{}", density(k).decimal()))
            .page(175);
}

REGISTER_QUESTION(histogram1);

} // namespace mp
