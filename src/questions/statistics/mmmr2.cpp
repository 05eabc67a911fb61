/*
 * Sets two separate puzzles on undoing a mean: a hidden third number, and a fourth number that
 * changed the mean of three. The numbers are drawn first and the means worked out from them, so
 * the answers are simply drawn values.
 */
#include "questions/statistics/mmmr2.h"

namespace mp {

void mmmr2::setupquestion()
{
    // Multiples of 3, so that the mean of three is whole; the mean of four is then a whole number of quarters.
    for (int* drawn : {&MMMRnom1, &MMMRnom2, &MMMRnom3})
        *drawn = 3 * randomInRange({1, 4});
    for (int* drawn : {&MMMRnom1b, &MMMRnom2b, &MMMRnom3b})
        *drawn = 3 * randomInRange({1, 3});
    MMMRnom4b = randomInRange({2, 5});

    // The division leaves no remainder: 3, 12 and 6 give 21 / 3 = 7, and the student recovers 21 -
    // 3 - 12 = 6.
    const int mean = (MMMRnom1 + MMMRnom2 + MMMRnom3) / 3;
    const int three = MMMRnom1b + MMMRnom2b + MMMRnom3b;
    // Quarters end within two decimals, so 18 and 4 give 22 / 4 = 5.5.
    const Exact four = Exact(three + MMMRnom4b, 4);
    ask(text("3 numbers have a mean of {}. Two of the numbers are {} and {}. What is the 3rd?", mean, MMMRnom1,
             MMMRnom2)
            .named("mean3"),
        box("mmmrinputfinal", digitsAndPoint, 4))
        .equals(MMMRnom3)
        .shows(Node(MMMRnom3).named("mmmransa5"))
        .page(204);
    ask(text("3 integers have a mean of {}. A fourth integer is added and now their mean is {}. What was the 4th "
             "number?",
             three / 3, four.decimal())
            .named("mean3b"),
        box("mmmrinputfinalb", digitsAndPoint, 4))
        .equals(MMMRnom4b)
        .shows(Node(MMMRnom4b).named("mmmransa5b"))
        .page(205);
}

REGISTER_QUESTION(mmmr2);

} // namespace mp
