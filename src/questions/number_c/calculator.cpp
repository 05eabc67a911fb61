/*
 * Draws the numbers for four calculator sums, then asks each with its unrounded value, worked out
 * by a const method from the same stored numbers. The drawing must finish before those methods are
 * called, and rounding to 2 decimal places is left to the marking.
 */
#include "questions/number_c/calculator.h"

#include "maths/geometry.h"

#include <cmath>

namespace mp {

double calculator::circleValue() const
{
    return pi * number1 * number1;
}

double calculator::rootValue() const
{
    // Top and bottom are whole numbers, so without the cast 11 / 8 would be cut to 1 before the
    // root is taken.
    return std::sqrt((number2 + number3 * number3) / static_cast<double>(number4 * number5));
}

double calculator::sineValue() const
{
    // std::sin takes radians, so 36° goes in as pi / 5.
    return std::sin(number6 / 180.0 * pi);
}

double calculator::mixedValue() const
{
    // The mixed number becomes one fraction: 2 and 3/4 is (2 x 4 + 3) / 4 = 2.75.
    return (number7 * number9 + number8) / static_cast<double>(number9) * std::sqrt(number10);
}

void calculator::setupquestion()
{
    constexpr Range digit{2, 9};
    number1 = randomInRange(digit);
    number2 = randomInRange(digit);
    number3 = randomInRange(digit);
    number4 = randomInRange(digit);
    number5 = randomInRange(digit);
    // Not an angle whose sine is known exactly.
    do
        number6 = randomInRange({22, 99});
    while (number6 == 30 || number6 == 45 || number6 == 60 || number6 == 90);
    number7 = randomInRange(digit);
    do {
        // Equal draws are thrown back too, so the fraction part stays below 1.
        number8 = randomInRange(digit);
        number9 = randomInRange(digit);
    } while (number8 >= number9);
    // Not a square, so the root does not end.
    do
        number10 = randomInRange(digit);
    while (number10 == 4 || number10 == 9);

    names = {"", "input", "ans"};
    say(text("Use a calculator to work these out. Give each answer to 2 decimal places."));
    const auto askValue = [this](Node sum, double value) -> Part& {
        return ask(maths("{} =", sum), box(digitsPointAndMinus, 8)).onOneLine().equalsRounded(value, 2);
    };
    askValue(maths("π x {}^2", number1), circleValue()).page(55);
    askValue(root(frac(maths("{} + {}^2", number2, number3), maths("{} x {}", number4, number5))), rootValue())
        .page(56);
    askValue(maths("sin {}°", number6), sineValue()).page(57);
    askValue(maths("{} x {}", mixed(number7, number8, number9), root(number10)), mixedValue()).page(58);
}

REGISTER_QUESTION(calculator);

} // namespace mp
