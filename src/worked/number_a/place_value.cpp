/*
 * Builds two kinds of page about the columns of a number: comparing sets two whole numbers under
 * one another and finds the first column where they differ, and placeValue isolates one digit with
 * the 0s that hold its place. Both take column names from places, by different routes: comparing
 * counts back from tenths by the number of digits, while the digits of a PlaceValue start at
 * hundreds, so their index needs that offset. The span from written decides both which cells are
 * filled and which 0s the wording lists.
 */
#include "questions/number_a/arithmetic1.h"
#include "questions/number_a/arithmetic2.h"
#include "worked/page.h"

#include <algorithm>

namespace mp {

namespace {

// From the ten thousands down.
constexpr std::array<const char*, 8> places{"ten thousands", "thousands", "hundreds",   "tens",
                                            "units",         "tenths",    "hundredths", "thousandths"};
// An index into places, like tenths below, so both must follow any change to that list.
constexpr std::size_t hundreds = 2;
constexpr std::size_t tenths = 5;

Node placeHeading(std::size_t place)
{
    return text(places[place]).sized(16);
}

Node digitCell(int digit, bool picked)
{
    return picked ? highlighted(Node(digit).bold(), Ink::AmberTint) : Node(digit);
}

Page comparing(int left, int right)
{
    const std::string top = std::to_string(left), bottom = std::to_string(right);
    // Puts the last digit in the units: a number of four digits starts at index 1, the thousands.
    // There is room for five digits at most, and none for a minus sign.
    const std::size_t first = tenths - top.size();
    // Both strings are read by the same index, so the numbers need equally many digits. 4527 and
    // 4572 first differ at index 2, which with first = 1 names the tens. For equal numbers this is
    // top.size(), so no cell is picked, and the branch below keeps it from being used as an index.
    const std::size_t differing = std::ranges::mismatch(top, bottom).in1 - top.begin();
    std::vector<std::vector<Node>> rows(3);
    for (std::size_t i = 0; i < top.size(); ++i) {
        rows[0].push_back(placeHeading(first + i));
        rows[1].push_back(digitCell(top[i] - '0', i == differing));
        rows[2].push_back(digitCell(bottom[i] - '0', i == differing));
    }

    const char* sign = arithmetic1::signBetween(left, right);
    Page solution = page("Comparing whole numbers");
    solution.step("Write the numbers under one another, in their columns.",
                  table(rows, {.headerRows = 1, .minColumnWidth = 100}));
    if (left == right)
        solution.step("Compare the columns from the left. The digits are the same in every one.");
    else
        solution.step(
            text("Compare the columns from the left. The digits first differ in the {}.", places[first + differing]),
            maths("{} {} {}", top[differing] - '0', sign, bottom[differing] - '0'));
    const char* relation = left == right ? "equal to" : left > right ? "greater than" : "less than";
    solution.step(text("Since {} is {} {}:", left, relation, right).named("working1"),
                  working(2, "{} {} {}", left, sign, right));
    if (left != right)
        solution.step("Check that the wide end of the sign faces the larger number.");
    return solution.answer(sign, "The sign is");
}

// The columns that a number fills as it is written, from its first digit to its last: none before its first digit
// that is not 0, nor after the point past its last, but always the units, so that 0.07 has its 0 and 50 its 0.
struct Written {
    // Inclusive indexes into the digits. first is never right of the units and last never left of
    // them, so the span always holds the units column.
    int first, last;
};

constexpr int unitsColumn = static_cast<int>(tenths - hundreds) - 1;

Written written(const PlaceValue& number)
{
    const auto filled = [&](int i) { return number.digits[i] != 0; };
    const int size = std::ssize(number.digits);
    int first = 0, last = size - 1;
    while (first < unitsColumn && !filled(first))
        ++first;
    while (last > unitsColumn && !filled(last))
        --last;
    return {first, last};
}

// "tens", "tens and units", "units, tenths and hundredths".
std::string listed(const std::vector<std::string>& names)
{
    // A single name gets no separator, because i == 0 is tested before the last position.
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return list;
}

// The digits under their headings, as one named row; a column that the number does not fill is left empty.
Node placeValueRow(const std::string& name, const PlaceValue& number)
{
    const Written span = written(number);
    const auto cell = [&](int i, const Node& shown) { return i >= span.first && i <= span.last ? shown : Node{}; };
    std::vector<Node> headings, cells;
    for (int i = 0; i < std::ssize(number.digits); ++i) {
        // The point gets a column of its own before the tenths and is shown only if the span
        // reaches the tenths: 0.07 has one, 50 has none.
        if (hundreds + i == tenths) {
            headings.emplace_back(".");
            cells.push_back(cell(i, Node(".")));
        }
        headings.push_back(placeHeading(hundreds + i));
        cells.push_back(cell(i, digitCell(number.digits[i], i == number.column)));
    }
    const Node grid = table({headings, cells}, {.headerRows = 1, .padding = {14, 5}});
    // grid is captured by value, so the layout function can still use it after placeValueRow has
    // returned.
    return Node::group({row(headings), row(cells).named(name)},
                       [grid](const Setting& setting) { return grid.layout(setting); });
}

Page placeValue(const PlaceValue& number)
{
    PlaceValue alone{{}, number.column};
    alone.digits[number.column] = number.digit();
    const double worth = number.worth(number.column);
    // The 0s that hold the digit's place: those between it and the units, and the units' own after the point.
    const Written span = written(alone);
    std::vector<std::string> held;
    // For the 7 in 3.47, alone is 0.07 and spans units to hundredths, so units and tenths are
    // listed. A digit in the units leaves the list empty, which selects the other wording below.
    for (int i = span.first; i <= span.last; ++i)
        if (i != number.column)
            held.push_back(places[hundreds + i]);
    const Node keep =
        held.empty() ? text("The {} is in the units column, so it needs no 0s to hold its place.", number.digit())
                     : text("The {} is in the {} column. Keep it there, and put 0 in the {} {}, to hold its place.",
                            number.digit(), places[hundreds + number.column], listed(held),
                            held.size() == 1 ? "column" : "columns");
    return page("The place value of a digit")
        .step("Write the number in its columns.", placeValueRow("working1", number))
        .step(keep, placeValueRow("working2", alone))
        .step(text("The place value of the {} is therefore {}.", number.digit(), worth).named("working3"))
        .answer(worth);
}

} // namespace

REGISTER_PAGE(460, [](const arithmetic1& q) { return comparing(q.numeracyinequality1, q.numeracyinequality2); });
REGISTER_PAGE(461, [](const arithmetic1& q) { return comparing(q.numeracyinequality3, q.numeracyinequality4); });
REGISTER_PAGE(462, [](const arithmetic2& q) { return placeValue(q.numeracyrounding[0]); });
REGISTER_PAGE(463, [](const arithmetic2& q) { return placeValue(q.numeracyrounding[1]); });

} // namespace mp
