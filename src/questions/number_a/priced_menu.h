#pragma once

#include "questions/number_a/whole_numbers.h"

namespace mp {

// The base of the questions about decimals and the prices on a menu.
class PricedMenu : public NumeracyQuestion
{
protected:
    enum Item { Juice, Pizza, Topping, Calzone, Side };
    enum class Prices { Any, AllDifferent };

    void drawValues(Prices rule);
    void showMenu();
    void askCost(Node prompt, int pence);

    std::array<int, 5> price; // in pence
    std::array<double, 2> onePlace, twoPlaces;
};

} // namespace mp
