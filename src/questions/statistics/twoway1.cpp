/*
 * Draws four cell counts, works the rest of a two-way table out from them, and asks for six of its
 * nine cells, then the difference of the row totals and a ratio. Cells are held flat, row by row,
 * and askedCells maps the six boxes to their places in that order, so the boxes, their labels and
 * their answers must stay in step. The last two parts take the true answer first and can be marked
 * again on what was typed in the table's own boxes.
 */
#include "questions/statistics/twoway1.h"

#include <cstdlib>

namespace mp {
namespace {

const char* const rowNames[] = {"Year 10", "Year 11"};
const char* const columnNames[] = {"Art", "Music"};

// The student's own entries, or none where one is missing.
std::optional<std::pair<int, int>> wholeNumbers(const Entry& entry)
{
    // Blank text is refused as well as a number out of range. The comparisons are written so that
    // a NaN fails them too, and the upper bound keeps both casts to int in range.
    const double first = entry.integer(0), second = entry.integer(1);
    if (entry.text(0).empty() || entry.text(1).empty() || !(first >= 0 && first < 1e6) ||
        !(second >= 0 && second < 1e6))
        return std::nullopt;
    return std::pair{static_cast<int>(first), static_cast<int>(second)};
}

} // namespace

std::array<std::string, 9> twoway1::trueCells() const
{
    // Worked example: 12, 8, 15 and 10 give the cells 12, 8, 20, 15, 10, 25, 27, 18 and 45. The
    // last cell is read from twttotal and not added up here, so twttotal must be set first.
    const int a = twtno1, b = twtno2, c = twtno4, d = twtno5;
    std::array<int, 9> values{a, b, a + b, c, d, c + d, a + c, b + d, twttotal};
    std::array<std::string, 9> cells;
    for (std::size_t i = 0; i < 9; ++i)
        cells[i] = std::to_string(values[i]);
    return cells;
}

std::array<std::string, 6> twoway1::typedCells() const
{
    // This relies on the six table parts being asked before the others, in box order.
    std::array<std::string, 6> typed;
    for (std::size_t i = 0; i < 6; ++i)
        typed[i] = parts()[i].entered().text();
    return typed;
}

Node twoway1::table(const std::array<Node, 9>& cells) const
{
    std::vector<std::vector<Node>> rows{{Node{}, text(columnNames[0]), text(columnNames[1]), text("Total")}};
    // Row r takes the flat cells 3r to 3r + 2. The third row has no entry in rowNames, so its
    // heading is written here.
    for (int row = 0; row < 3; ++row)
        rows.push_back(
            {text(row < 2 ? rowNames[row] : "Total"), cells[3 * row], cells[3 * row + 1], cells[3 * row + 2]});
    return mp::table(rows, {.headerRows = 1, .headerColumns = 1, .minColumnWidth = 84, .padding = {10, 3}});
}

Node twoway1::tableWith(const std::array<Node, 6>& asked) const
{
    const auto given = trueCells();
    std::array<Node, 9> cells;
    for (std::size_t i = 0; i < 9; ++i)
        cells[i] = Node(given[i]);
    // Only cells 1, 3 and 7 keep their given values; the others are replaced by the caller's
    // nodes.
    for (std::size_t i = 0; i < 6; ++i)
        cells[askedCells[i]] = asked[i];
    return table(cells);
}

void twoway1::setupquestion()
{
    for (int* drawn : {&twtno1, &twtno2, &twtno4, &twtno5})
        *drawn = randomInRange({5, 30});
    // The total has to be known before the text and the table are built. It is also what makes the
    // table solvable: with 8, 15 and 18 given, the first cell can only be found from the 45 in the
    // sentence, as 45 - 15 - 18 = 12.
    twttotal = twtno1 + twtno2 + twtno4 + twtno5;

    std::array<Control, 6> cells{box("twtinput1", digits, 3), box("twtinput2", digits, 3), box("twtinput3", digits, 3),
                                 box("twtinput4", digits, 3), box("twtinput5", digits, 3), box("twtinput6", digits, 3)};
    // The table takes the boxes as nodes, while the controls themselves are kept, because the
    // parts below still need them and their inputs.
    std::array<Node, 6> placed;
    std::ranges::copy(cells, placed.begin());
    sayInColumns(3, column({text("Below is a two-way table showing the subject preferences of {} students. Each chose "
                                 "either art or music.",
                                 twttotal)
                                .named("twttext"),
                            centred(tableWith(placed)), text("Complete the table.")},
                           10));
    const auto values = trueCells();
    // These names follow askedCells entry by entry: 0, 2, 4, 5, 6, 8.
    const char* const cellNames[] = {"Year 10, art",   "Year 10 in all", "Year 11, music",
                                     "Year 11 in all", "Art in all",     "Everyone"};
    for (std::size_t i = 0; i < 6; ++i)
        ask(text(cellNames[i]), Node{})
            .boxIn(cells[i])
            .equals(std::stoi(values[askedCells[i]]))
            .shows(Node(values[askedCells[i]]).named("twoans" + std::to_string(i + 1)))
            .page(440);

    // Both parts below are right for the true table or for the student's own.
    const int difference = std::abs((twtno1 + twtno2) - (twtno4 + twtno5));
    say(Node{});
    ask(text("What is the difference between the total of Year 10 and the total of Year 11?"),
        box("twtinput7", digits, 3))
        .equals(difference)
        .shows(Node(difference).named("twoans7"))
        // A cross shows the true difference, with the note only when the student's own row totals, other than the
        // true ones, were marked on: beside the true totals it would add nothing.
        .followsThrough(
            {cells[1].input, cells[3].input},
            [this, difference](Part& part, const Entry& typed) {
                const auto totals = wholeNumbers(typed);
                if (totals) {
                    // Row totals typed as 21 and 25 make 4 the accepted answer, even where the
                    // true totals 20 and 25 give 5.
                    part.equals(std::abs(totals->first - totals->second));
                    if (*totals != std::pair{twtno1 + twtno2, twtno4 + twtno5})
                        part.shows(
                            column({Node(difference),
                                    text("Marked on your own row totals too.").sized(14).named("followthroughanswer1")},
                                   2));
                }
                // With a total missing or out of range the part has not been touched and keeps the
                // true difference.
                return totals.has_value();
            })
        .page(441);

    const Control first = box("twtinput8", digits, 3);
    const Control second = box("twtinput9", digits, 3);
    const auto ratio = [](int a, int total) {
        return text("{} : {}", Node(a).named("twoans8"), Node(total).named("twoans9"));
    };
    // The note only when the student's own table, other than the true one, gave the ratio it was marked on.
    const auto ratioShown = [ratio](int a, int total) {
        return column({ratio(a, total), text("Marked on your own table too.").sized(14).named("followthroughanswer2")},
                      2);
    };
    ask(text("Write, as a ratio, the number of Year 10 students who chose art to the number of all the students who "
             "chose art."),
        text("{} : {}", first, second))
        .equalsRatio({twtno1, twtno1 + twtno4})
        .shows(ratio(twtno1, twtno1 + twtno4))
        .followsThrough({cells[0].input, cells[4].input},
                        [this, ratio, ratioShown](Part& part, const Entry& typed) {
                            const auto own = wholeNumbers(typed);
                            // A ratio of 0 : 0 has no meaning, so the true ratio stays in force. A
                            // single zero is let through.
                            if (!own || (own->first == 0 && own->second == 0))
                                return false;
                            // Both numbers must match the true ones. Typing 12 and 30 where the
                            // truth is 12 and 27 marks the part on 12 : 30, and that ratio is
                            // shown with the note, unlike the difference above, which is shown
                            // with its true value.
                            const bool isTrue = *own == std::pair{twtno1, twtno1 + twtno4};
                            part.equalsRatio({own->first, own->second})
                                .shows(isTrue ? ratio(own->first, own->second) : ratioShown(own->first, own->second));
                            return true;
                        })
        .page(442);
}

REGISTER_QUESTION(twoway1);

} // namespace mp
