/*
 * Asks which country has the cheaper petrol, then whether a drive is within the limit and at what
 * average speed. Prices are compared in two ways: exactly by ukIsCheaper(), which sets the answer,
 * and by litre prices rounded to the penny. The draws repeat until the two agree.
 */
#include "questions/ratio/ratio16.h"

#include "sheet/input.h"

namespace mp {

// 1000 cents a gallon is 10 / 3.79 = 2.638..., which rounds to 2.64 dollars a litre.
Exact ratio16::usDollarsPerLitre() const
{
    return (Exact(U2qu13b, 100) / Exact(litresPerGallon, 100)).rounded(2);
}

Exact ratio16::usPoundsPerLitre() const
{
    return (usDollarsPerLitre() / Exact(U2qu13c, 100)).rounded(2);
}

// With UK petrol at 150 pence, USA petrol at 1000 cents and 150 cents to the pound, 150 × 150 ×
// 379 = 8,527,500 is below 1000 × 10,000, so the UK is cheaper.
bool ratio16::ukIsCheaper() const
{
    // The UK price in dollars a gallon, a/100 × c/100 × 379/100, against b/100, both over a million.
    return static_cast<std::int64_t>(U2qu13a) * U2qu13c * litresPerGallon < static_cast<std::int64_t>(U2qu13b) * 10000;
}

void ratio16::setupquestion()
{
    // The page compares the prices of a litre to the penny, so they must differ there, and on the same side as
    // the exact prices.
    do {
        U2qu13a = randomInRange({101, 199});
        U2qu13b = randomInRange({801, 1299});
        U2qu13c = randomInRange({121, 199});
        U2qu13d = 35;
        U2qu13e = randomInRange({45, 60});
    } while (usPoundsPerLitre() == ukPoundsPerLitre() || (ukPoundsPerLitre() < usPoundsPerLitre()) != ukIsCheaper());

    names = {"question", "U2qu13ansbox", "U2hqu13ans"};
    say(column({text("In the UK, petrol costs £{} per litre.", fixedText(U2qu13a / 100.0, 2)),
                text("In the USA, petrol costs \\${} per gallon.", fixedText(U2qu13b / 100.0, 2)),
                text("£1 = \\${}.", fixedText(U2qu13c / 100.0, 2)), text("1 gallon = 3.79 litres")},
               4));
    ask(text("In which country is petrol cheaper?"),
        Choice("U2qu13ansbox2", {text("UK"), text("USA")}).optionsNamed("dtgbutton"))
        .isOption(ukIsCheaper() ? 1 : 2)
        .keepsOptionHidden()
        .showsWords()
        .page(317);
    say(column({text("To junction 8: {} minutes in {}km.", U2qu13d, U2qu13e), text("5 miles = 8 km"),
                text("The speed limit is {} mph.", speedLimit)},
               4));
    ask(text("Is the average speed to junction 8 lawful or unlawful?"),
        Choice("U2qu13ansbox2b", {text("lawful"), text("unlawful")}).optionsNamed("dtgbutton", 3))
        .isOption(speed() < Exact(speedLimit) ? 1 : 2)
        .keepsOptionHidden()
        .showsWords()
        .page(318);
    // 48 km is 30 miles, and 30 / (35/60) is about 51.43 mph, so 51 is expected.
    ask(text("What is the average speed to junction 8?"),
        text("{} mph, to the nearest whole number", box(digitsPointAndMinus, 4)))
        .equalsRounded(speed(), 0)
        .page(319);
}

REGISTER_QUESTION(ratio16);

} // namespace mp
