/*
 * Supplies the random decimal and the prompt with its box that rounding questions are built from.
 */
#include "questions/number_c/rounding_question.h"

namespace mp {

// The call to shows follows equals, which sets a shown answer of its own that this one replaces.
Part& RoundingQuestion::askRounded(const Names& names, Node question, const Decimal& answer)
{
    return ask(text("Round {}", question.named(names.prompt)), box(names.box, digitsPointAndMinus, 11))
        .onOneLine()
        .equals(answer.value())
        .shows(maths("{}", answer.text()).named(names.shown));
}

// With power 1 and 3 figures this draws 0 to 999 and gives it two decimal places, so 0.00 to 9.99.
// An int holds most for up to 9 figures.
Decimal RoundingQuestion::drawValue(int power, int figures)
{
    int most = 1;
    for (int i = 0; i < figures; ++i)
        most *= 10;
    return Decimal(randomInRange({0, most - 1}), figures - power);
}

} // namespace mp
