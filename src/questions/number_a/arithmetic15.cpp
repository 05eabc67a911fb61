/*
 * Draws the decimals and prices first, then asks two sums of decimals and two totals from the
 * menu.
 */
#include "questions/number_a/priced_menu.h"

namespace mp {

// Adding decimals and money.
class arithmetic15 : public PricedMenu
{
    void setupquestion() override
    {
        drawValues(Prices::Any);

        for (const auto& [a, b] : {onePlace, twoPlaces})
            ask(text("Find the sum of {} and {}.", a, b), digitsAndPoint).equals(a + b);
        showMenu();
        askCost(text("What is the cost of 1 juice and 1 calzone?"), price[Juice] + price[Calzone]);
        // Prices of 8 for a pizza and 2 for a side would give 16 + 6 = 22.
        askCost(text("What is the cost of 2 pizzas and 3 sides?"), 2 * price[Pizza] + 3 * price[Side]);
    }
};

REGISTER_QUESTION(arithmetic15);

} // namespace mp
