/*
 * Picks one of six fixed sets of three fractions and asks for one conversion from each.
 */
#include "questions/number_b/fdp2.h"

namespace mp {

const fdp2::Conversions& fdp2::conversions() const
{
    // The denominators are 2, 4, 5 and 8, so each decimal ends within three places. No set repeats
    // a value, so one part does not give away another.
    static constexpr Conversions sets[] = {
        {{1, 2}, {1, 5}, {3, 5}}, {{1, 4}, {4, 5}, {1, 2}}, {{1, 8}, {1, 2}, {1, 5}},
        {{1, 5}, {1, 4}, {1, 8}}, {{3, 5}, {1, 8}, {4, 5}}, {{4, 5}, {3, 5}, {1, 4}},
    };
    // U2fqu7m counts from 1, the array from 0.
    return sets[U2fqu7m - 1];
}

void fdp2::setupquestion()
{
    U2fqu7m = randomInRange({1, 6});
    const auto [toDecimal, toFraction, toPercentage] = conversions();
    const double percentage = 100 * toPercentage.value();

    // The numbering is set before the parts use it up: the fraction takes fields 7 and 8, the two
    // decimals 9 and 10.
    names = {.box = "U2fqu7ansbox", .firstBox = 7};
    field = {{"U2fqu7qu"}, 7};
    shownAnswer = {{"U2fqu7ans"}, 7};
    ask(text("Write this fraction as a decimal."), maths("{} = {}", field(toDecimal), box(filter)))
        .equals(toDecimal.value())
        .shows(shownAnswer(toDecimal.value()))
        .page(120);
    askSimplest(text("Write this decimal as a fraction in its simplest form."), field(toFraction.value()), toFraction)
        .page(121);
    ask(text("Write this decimal as a percentage."), maths("{} = {} %", field(toPercentage.value()), box(filter)))
        .equals(percentage)
        .shows(maths("{}%", shownAnswer(percentage)))
        .page(122);
}

REGISTER_QUESTION(fdp2);

} // namespace mp
