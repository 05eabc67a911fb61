/*
 * Draws the menu prices and spare decimals, shows the menu as a table and asks for costs.
 * drawValues must come before showMenu, which reads the prices it fills. Money stays in whole
 * pence until it is shown or asked for.
 */
#include "questions/number_a/priced_menu.h"

#include <algorithm>

namespace mp {

void PricedMenu::drawValues(Prices rule)
{
    constexpr Range drink{100, 199}, food{200, 999}, sides{50, 99};
    // One band for each Item, in the order of the enum and of the headings in showMenu.
    constexpr std::array bands{drink, food, sides, food, sides};
    const auto endsInZero = [](int pence) { return pence % 10 == 0; };
    // One unsuitable price sends all five back. Two pizzas or two sides can cost the same unless
    // the rule is AllDifferent.
    do
        for (std::size_t i = 0; i < price.size(); ++i)
            price[i] = randomInRange(bands[i]);
    while (std::ranges::any_of(price, endsInZero) || (rule == Prices::AllDifferent && !areAllDifferent(price)));
    // These may end in zero: 65 gives 6.5, but 60 gives 6.
    for (double& decimal : onePlace)
        decimal = randomInRange(sides) / 10.0;
    for (double& decimal : twoPlaces)
        decimal = randomInRange(food) / 100.0;
}

void PricedMenu::showMenu()
{
    std::vector<Node> prices;
    for (const int pence : price)
        prices.push_back(text("{}", moneyText(pence / 100.0)).named("price" + std::to_string(prices.size() + 1)));
    const Node menu =
        table({{"Juice", "Pizza", "Topping", "Calzone", "Side"}, prices}, {.headerRows = 1, .minColumnWidth = 104});
    say(row({text("Use this menu."), menu}));
}

void PricedMenu::askCost(Node prompt, int pence)
{
    const double pounds = pence / 100.0;
    ask(std::move(prompt), text("£ {}", box(digitsAndPoint))).onOneLine().equals(pounds).shows(moneyText(pounds));
}

} // namespace mp
