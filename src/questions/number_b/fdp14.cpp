/*
 * Asks one question on savings that grow and one on a car that loses value, both worked out by the
 * same compounding in whole numbers. The drawing of the numbers has to come first, since both sums
 * are built from them each time they are asked for.
 */
#include "questions/number_b/fdp14.h"

#include <cstdint>

namespace mp {

namespace {

// The final amount as a ratio of whole numbers, so that noise cannot tip a half penny.
std::pair<std::int64_t, std::int64_t> finalAmount(const Compounding& money)
{
    // 64 bits are needed: £800 at 5% for 5 years has a numerator of about 1.02e13.
    std::int64_t numerator = money.pounds;
    std::int64_t denominator = 1;
    for (int year = 0; year < money.years; ++year) {
        // A loss has a negative change, so losing 3% multiplies by 97.
        numerator *= 100 + money.change;
        denominator *= 100;
    }
    return {numerator, denominator};
}

} // namespace

double Compounding::exact() const
{
    const auto [numerator, denominator] = finalAmount(*this);
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

double Compounding::toThePenny() const
{
    const auto [numerator, denominator] = finalAmount(*this);
    // The division drops its remainder, so half the denominator is added first to round to the
    // nearest penny: £300 at 5% for 3 years is 347287500/1000000, which gives 34729 pence.
    const std::int64_t pence = (100 * numerator + denominator / 2) / denominator;
    return static_cast<double>(pence) / 100;
}

void fdp14::setupquestion()
{
    U2qu7a = randomInRange({2, 8});
    U2qu7b = randomInRange({2, 5});
    U2qu7f = randomInRange({2, 5});
    U2qu7c = randomInRange({2, 8});
    U2qu7d = randomInRange({2, 5});
    U2qu7e = randomInRange({2, 5});

    say(text("The rates are per year. Give your answers to the nearest penny."));
    const Node growth = text(
        "I invest £{} in an account with compound interest of {}%. How much will I have after {} years in my account?",
        savings().pounds, U2qu7b, U2qu7f);
    askFor(field(1, growth), savings().toThePenny(), inPoundsAndPence).page(155);
    const Node loss = text(
        "{} years ago, I bought a car worth £{}. Each year it lost {}% of its value. How much is the car worth now?",
        U2qu7e, car().pounds, U2qu7d);
    askFor(field(2, loss), car().toThePenny(), inPoundsAndPence).page(156);
}

REGISTER_QUESTION(fdp14);

} // namespace mp
