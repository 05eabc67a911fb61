/*
 * Builds four pages, each working a sum through on a calculator and rounding the result to 2
 * decimal places. A page function supplies the sum, the keys and the value, and onCalculator lays
 * them out in one fixed order of steps. The caller numbers the parts of its sum and keys from 1
 * and passes the next free number as first; the display takes that number and the answer the one
 * after it, so a sum or key added to a page moves first up too.
 */
#include "questions/number_c/calculator.h"
#include "sheet/calculator_keys.h"
#include "sheet/marked_digit.h"
#include "worked/page.h"

namespace mp {
namespace {

// A key whose label is a number of the question, under a page name.
Node key(int number, int value)
{
    return working(number, "{}", value);
}

// What the calculator shows, with the third decimal picked out when there is one.
Node display(int number, double value)
{
    const std::string shown = numberText(value);
    const std::size_t point = shown.find('.');
    // In "12.345" the point is at 2, so the third decimal is at 5. Without a point, find gives
    // npos and this sum wraps round to 2, which is why the next line tests for npos before it uses
    // the position.
    const std::size_t third = point + 3;
    const bool hasThird = point != std::string::npos && third < shown.size() && std::isdigit(shown[third]);
    return (hasThird ? withMarkedDigit(shown, third) : maths("{}", shown)).named("working" + std::to_string(number));
}

// The sum as the question writes it, the keys that enter it, what the calculator shows and its rounding.
Page onCalculator(Piece whatItMeans, Node sum, std::vector<Node> keys, Piece howToPress, double value, int first)
{
    const std::string rounded = fixedText(value, 2);
    const std::string shown = numberText(value);
    const std::size_t point = shown.find('.');
    // "12.34" has 5 - 2 - 1 = 2 decimals and ends here, while "12.345" has 3 and does not. The
    // test for npos must come first: the subtraction would otherwise count the 4 digits of "1256"
    // as decimals.
    const bool ends = point == std::string::npos || shown.size() - point - 1 <= 2;
    Page steps = page("Using a calculator");
    steps.step(whatItMeans, std::move(sum))
        .step(howToPress, calculatorKeys(std::move(keys)))
        .step("The calculator shows the value in full.", display(first, value));
    // Only text with at least 3 characters after its point reaches the else branch, so reading
    // shown[point + 3] there stays inside the string. It is the same character that display picks
    // out.
    if (ends)
        steps.step("It has no more than 2 decimal places, so it only needs zeros to fill them.");
    else
        steps.step(text("For 2 decimal places, look at the third decimal place, which is highlighted: {}.",
                        shown[point + 3] >= '5' ? "it is 5 or more, so the second decimal goes up"
                                                : "it is less than 5, so the second decimal stays as it is"));
    return steps.answer(working(first + 1, "{}", rounded), "Answer, to 2 decimal places");
}

Page circle(const calculator& q)
{
    const int n = q.number1;
    return onCalculator(text("{}^2 means {} x {}, so the calculation is π times {}.", n, n, n, n * n),
                        working(1, "π x {}^2", n), {"π", "×", key(2, n), maths("x^2"), "="},
                        "Press the keys in order. The square key squares the number just before it.", q.circleValue(),
                        3);
}

Page squareRoot(const calculator& q)
{
    const Node top = maths("{} + {}^2", working(1, "{}", q.number2), working(2, "{}", q.number3));
    const Node bottom = maths("{} x {}", working(3, "{}", q.number4), working(4, "{}", q.number5));
    return onCalculator("The root covers the whole fraction: the top is divided by the bottom first.",
                        root(frac(top, bottom)),
                        {"√", "(", "(", key(5, q.number2), "+", key(6, q.number3), maths("x^2"), ")", "÷", "(",
                         key(7, q.number4), "×", key(8, q.number5), ")", ")", "="},
                        "Put the top and the bottom each in brackets, and the whole fraction in a bracket after the "
                        "root, so that the root covers all of it.",
                        q.rootValue(), 9);
}

Page sine(const calculator& q)
{
    // 47 gives the keys 4 and 7. The angle has to lie from 10 to 99 for each key to hold one
    // digit.
    const int tens = q.number6 / 10;
    const int units = q.number6 % 10;
    return onCalculator("The angle is in degrees, so first make sure the calculator is set to degrees.",
                        working(1, "sin({}°)", q.number6), {"sin", key(2, tens), key(3, units), "="},
                        text("Press the sine key, then the digits {} and {} of the angle, then equals.", tens, units),
                        q.sineValue(), 4);
}

Page mixedRoot(const calculator& q)
{
    // The numbered parts are for the sum alone; the explanation below writes the mixed number
    // again without numbers, so that none is used twice. With 2, 3 and 4 it reads 2 3/4 = 2 + 3 ÷
    // 4, which is also how the keys enter it.
    const Node number = mixed(working(1, "{}", q.number7), working(2, "{}", q.number8), working(3, "{}", q.number9));
    return onCalculator(text("A mixed number is its whole part plus its fraction: {} = {} + {} ÷ {}.",
                             mixed(q.number7, q.number8, q.number9), q.number7, q.number8, q.number9),
                        maths("{} x {}", number, root(working(4, "{}", q.number10))),
                        {"(", key(5, q.number7), "+", key(6, q.number8), "÷", key(7, q.number9), ")", "×", "√",
                         key(8, q.number10), "="},
                        "Put the mixed number in a bracket, so that all of it is multiplied by the root.",
                        q.mixedValue(), 9);
}

} // namespace

REGISTER_PAGE(55, circle);
REGISTER_PAGE(56, squareRoot);
REGISTER_PAGE(57, sine);
REGISTER_PAGE(58, mixedRoot);

} // namespace mp
