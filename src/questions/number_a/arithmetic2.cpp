/*
 * Asks the place value of one digit in a whole number and in a decimal, then has six decimals put
 * in order by dragging cards. Both place value numbers use the same six columns, from hundreds to
 * thousandths, so one method can ask about either.
 */
#include "questions/number_a/arithmetic2.h"
#include "questions/number_a/whole_numbers.h"
#include "sheet/cards.h"

#include <map>

namespace mp {

void arithmetic2::setupquestion()
{
    auto& [wholeNumber, decimal] = numeracyrounding;
    drawDifferent(std::span(wholeNumber.digits).first(3), {2, 9});
    // The hundreds digit stays 0, so 0, 3, 5, 8, 2, 6 reads 35.826. As the drawn digits differ,
    // naming a digit points to one column only.
    drawDifferent(std::span(decimal.digits).last(5), {2, 9});
    // The asked column must be one that was drawn: 0 to 2 here, 1 to 5 for the decimal.
    wholeNumber.column = randomInRange({1, 3}) - 1;
    decimal.column = randomInRange({1, 5});

    askPlaceValue(wholeNumber).page(462);
    askPlaceValue(decimal).page(463);
    askOrder();
}

void arithmetic2::drawDifferent(std::span<int> values, Range range)
{
    do
        for (int& value : values)
            value = randomInRange(range);
    while (!areAllDifferent(values));
}

Part& arithmetic2::askPlaceValue(const PlaceValue& number)
{
    return ask(text("What is the place value of the {} in {}?", number.digit(), fromDigits(number.digits) / 1000.0),
               digitsAndPoint)
        .hint(text("Type a number, not a word."))
        .equals(number.worth(number.column));
}

void arithmetic2::askOrder()
{
    constexpr std::array divisors{100.0, 10.0, 1000.0, 10.0, 100.0, 1000.0};
    std::array<int, 6> drawn;
    // The values must differ, as the map below keeps one card for each. Dividing by 10, 100 or
    // 1000 gives ranges that do not overlap (10 to 99.9, 1 to 9.99, 0.1 to 0.999), so different
    // draws are enough.
    drawDifferent(drawn, {100, 999});

    std::vector<Node> faces;
    std::map<double, std::string> dataArray; // the number of each card, by its value
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const double value = drawn[i] / divisors[i];
        faces.emplace_back(value);
        dataArray[value] = std::to_string(i + 1);
    }
    std::vector<std::string> order;
    std::vector<Node> shown;
    // A map runs through its keys in ascending order, which sorts the cards from smallest to
    // largest.
    for (const auto& [value, card] : dataArray) {
        order.push_back(card);
        shown.push_back(Node(value).sized(18).named("numeracyanswer" + std::to_string(order.size() + 2)));
    }

    // A card cannot lie in two zones, so the nearest miss is a swap.
    std::vector<std::string> swapped = order;
    std::swap(swapped[0], swapped[1]);

    say(column(
        {text("Drag the cards into order, with the smallest at the top."),
         text("Or use Tab to reach the cards, the arrow keys to pick one, and Space to send it to the next empty "
              "place or back.")
             .sized(16)
             .inked(Ink::Muted)},
        3));
    ask(cardsAndZones("decimal", faces, "holder", {"Smallest", {}, {}, {}, {}, "Largest"}).named("cards"))
        .matches(order)
        .refuses(swapped)
        .showsWords(besideZones(shown).named("dataArray"))
        .blankWhen(neverBlank);
}

REGISTER_QUESTION(arithmetic2);

} // namespace mp
