/*
 * Sets two decimal probabilities, each worked out as an exact fraction and rounded to 2 places for
 * marking and display. The percentages and the tins are drawn first, since the helper methods read
 * them from the fields. The share of girls who prefer tennis is told to the student but enters
 * neither answer.
 */
#include "questions/probability/probability11.h"

namespace mp {

// Multiplies the share of boys by the share of them who prefer tennis: 40% girls and 20% badminton
// give 0.6 x 0.8 = 0.48.
Exact probability11::boyForTennis() const
{
    return Exact(100 - number1, 100) * Exact(100 - number3, 100);
}

// Tins count as distinct, so each product is a number of ordered picks. With 2 tomato and 3
// vegetable the sum is 12 + 12 + 12 + 6 = 42, and 42 of 60 is 0.7; with 2 vegetable the last
// product is 0.
int probability11::atLeastTwoVegetableOrders() const
{
    const int t = number4, v = number5;
    // Tomato, vegetable, vegetable; vegetable, tomato, vegetable; vegetable, vegetable, tomato; three vegetable.
    return t * v * (v - 1) + v * t * (v - 1) + v * (v - 1) * t + v * (v - 1) * (v - 2);
}

int probability11::allOrders() const
{
    const int n = number4 + number5;
    return n * (n - 1) * (n - 2);
}

void probability11::setupquestion()
{
    // Neither percentage is left at 50, where a share and its complement would be the same number.
    do {
        number1 = randomInRange({25, 75});
        number2 = randomInRange({20, 80});
        number3 = randomInRange({10, 30});
    } while (number1 == 50 || number2 == 50);
    // As the two numbers of tins differ, there are at least 5 tins, so allOrders() is at least 60
    // and can be divided by.
    do {
        number4 = randomInRange({2, 6});
        number5 = randomInRange({2, 6});
    } while (number4 == number5);

    names = {"question", "prob", "probans"};
    constexpr Filter decimal{"0123456789."};
    say(column({text("In a group of students, {}% are girls.", number1).named("question1"),
                text("{}% of these prefer to play tennis rather than badminton.", number2).named("question2"),
                text("{}% of the boys prefer to play badminton rather than tennis.", number3).named("question3")},
               4));
    ask(text("A student is chosen at random. What is the probability that the student is a boy who prefers tennis? "
             "Give your answer as a decimal, to 2 decimal places."),
        box(decimal))
        .onOneLine()
        .equalsRounded(boyForTennis(), 2)
        .shows(boyForTennis().rounded(2).decimal())
        .page(270);
    say(column({text("Laura has {} tins of soup in her cupboard, but all the labels are missing.", number4 + number5)
                    .named("question4"),
                text("She knows that there are {} tins of tomato soup and {} tins of vegetable soup.", number4, number5)
                    .named("question5")},
               4));
    // A cross shows the rounded answer in its shortest form, 0.6 rather than 0.60.
    const Exact vegetable(atLeastTwoVegetableOrders(), allOrders());
    ask(text("She opens three tins at random, one after another. What is the probability that at least two of them "
             "are vegetable soup? Give your answer as a decimal, to 2 decimal places."),
        box(decimal))
        .onOneLine()
        .equalsRounded(vegetable, 2)
        .shows(vegetable.rounded(2).decimal())
        .page(271);
}

REGISTER_QUESTION(probability11);

} // namespace mp
