/*
 * Draws nine numbers, redrawing until the list can answer the questions, then shows them as a
 * table and asks about them. Both asking methods loop on drawList, which fills the shared listed
 * array, and call showList only once a draw has passed, so the table and the answers rest on the
 * same numbers. The right answers are picked from listed with the test that the caller hands in.
 */
#include "questions/number_c/list_of_nine.h"

#include "sheet/stem.h"

#include <algorithm>
#include <ranges>

namespace mp {

namespace {

constexpr Stem field{"numeracy"};

// The entry as a whole number from 1 to 99; anything else is 0, which answers nothing.
int smallNumber(const Entry& entry, std::size_t input)
{
    // A reading that is not a number fails both comparisons and gives 0, so the cast only meets
    // values that an int can hold.
    const double value = entry.integer(input);
    return value >= 1 && value <= 99 ? static_cast<int>(value) : 0;
}

} // namespace

void ListOfNine::askRelated(const char* noun, Relation relates, Range listRange, Range otherRange)
{
    int first, second;
    const auto toFirst = [&](int number) { return relates(number, first); };
    const auto toSecond = [&](int number) { return relates(number, second); };
    const auto toBoth = [&](int number) { return toFirst(number) && toSecond(number); };
    const auto count = [&](const auto& test) { return std::ranges::count_if(listed, test); };
    // At least one number must pass for both, which also leaves each single question with an
    // answer, so equalsAnyOf never gets an empty list. The upper limits keep right answers few:
    // two for both, three for either number.
    do {
        drawList(listRange);
        first = randomInRange(otherRange);
        second = randomInRange(otherRange);
    } while (count(toBoth) < 1 || count(toBoth) > 2 || count(toFirst) > 3 || count(toSecond) > 3 ||
             !areAllDifferent(listed) || first == second);

    // Any listed number that passes the test is right; a cross shows the first in the order given.
    const auto identify = [this](const Node& prompt, const auto& order, const auto& test) {
        std::vector<int> right;
        std::ranges::copy_if(order, std::back_inserter(right), test);
        ask(prompt, box(digits, 3))
            .onOneLine()
            .equalsAnyOf(std::vector<double>(right.begin(), right.end()))
            .refuses({"1"});
    };
    showList();
    constexpr const char* single = "Identify a {} of {} from the numbers listed above.";
    identify(field(10, text(single, noun, first)), listed, toFirst);
    // Taken from the back, so a cross here shows the last match in the list instead of the first.
    identify(field(11, text(single, noun, second)), std::views::reverse(listed), toSecond);
    identify(field(12, text("Identify a common {} of {} and {} from the numbers above.", noun, first, second)), listed,
             toBoth);
}

Part& ListOfNine::askTwoOfAKind(const char* instruction, NumberTest isOfKind, Range listRange)
{
    std::vector<double> ofKind;
    do {
        drawList(listRange);
        ofKind.clear();
        std::ranges::copy_if(listed, std::back_inserter(ofKind), isOfKind);
    } while (ofKind.size() < 2 || !areAllDifferent(listed));

    showList();
    // Made in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated and the left box must come first.
    const Control firstBox = box(digits, 3);
    const auto isRight = [=](int number) { return number >= 1 && number <= listRange.high && isOfKind(number); };
    // equalsEach sets a check for two listed numbers in a fixed order; accepts replaces it, so it
    // has to come later in the chain.
    return ask(text(instruction), text("{} and {}", firstBox, box(digits, 3)))
        .hint(text("There are some in the list."))
        .equalsEach({ofKind[0], ofKind[1]})
        .showsWords()
        .refuses({numberText(ofKind[1]), numberText(ofKind[1])})
        .accepts([isRight](const Entry& entry) {
            const int first = smallNumber(entry, 0);
            const int second = smallNumber(entry, 1);
            return first != second && isRight(first) && isRight(second);
        });
}

// Repeats can occur here; the callers reject them with areAllDifferent and draw again.
void ListOfNine::drawList(Range range)
{
    for (int& number : listed)
        number = randomInRange(range);
}

void ListOfNine::showList()
{
    std::vector<Node> cells;
    for (const int number : listed)
        cells.push_back(field(std::ssize(cells) + 1, number).sized(24));
    say(centred(table({cells}, {.headerRows = 1, .minColumnWidth = 76, .padding = {10, 16}})));
}

} // namespace mp
