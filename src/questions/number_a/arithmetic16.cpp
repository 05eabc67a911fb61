/*
 * Draws the decimals and prices, then asks two subtractions and two price differences, none with a
 * negative answer.
 */
#include "maths/rounding.h"
#include "questions/number_a/priced_menu.h"

#include <algorithm>

namespace mp {

// Subtracting decimals and money.
class arithmetic16 : public PricedMenu
{
    void setupquestion() override
    {
        drawValues(Prices::AllDifferent);

        for (const auto& pair : {onePlace, twoPlaces}) {
            const auto [smaller, larger] = std::ranges::minmax(pair);
            // Rounding removes the binary error of the subtraction: 0.3 - 0.1 comes out just under
            // 0.2 as a double.
            ask(text("Subtract {} from {}.", smaller, larger), digitsAndPoint).equals(roundHalfUp(larger - smaller, 2));
        }
        showMenu();
        // Either item may be the dearer one, so the sign is dropped.
        askCost(text("What is the difference between the cost of a topping and a side?"),
                std::abs(price[Topping] - price[Side]));
        askCost(text("What is the difference between the cost of a pizza and a calzone?"),
                std::abs(price[Pizza] - price[Calzone]));
    }
};

REGISTER_QUESTION(arithmetic16);

} // namespace mp
