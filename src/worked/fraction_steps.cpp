#include "worked/fraction_steps.h"

namespace mp {

namespace {

void addSimplifying(Page& page, Fraction fraction, int commonFactor, const Node& shown, const Node& working)
{
    if (commonFactor == 1)
        page.step(text("{} and {} have no common factor except 1, so {} is already in its simplest form.",
                       fraction.numerator, fraction.denominator, shown));
    else
        page.step(text("Simplify: divide {} and {} by their highest common factor, {}.", fraction.numerator,
                       fraction.denominator, commonFactor),
                  working);
}

} // namespace

Node withBothTerms(Fraction fraction, const Node& top, const Node& bottom)
{
    return frac(maths("{} {}", fraction.numerator, top.inked(Ink::Accent)),
                maths("{} {}", fraction.denominator, bottom.inked(Ink::Accent)));
}

void addScaling(Page& page, int line, Fraction fraction, int by, const Node& scaled)
{
    // Multiplying by 1 would change nothing, so the page says so and goes on.
    if (by == 1) {
        page.step(workings(line, text("{} already has the denominator {}, so it stays as it is", frac(fraction),
                                      fraction.denominator)),
                  scaled);
        return;
    }
    const Node times = maths("× {}", by);
    page.step(workings(line, text("Multiply both the numerator and denominator by {}", by)),
              maths("{} = {} = {}", frac(fraction), withBothTerms(fraction, times, times), scaled));
}

void addSimplifying(Page& page, Fraction fraction, int commonFactor)
{
    const Node divided = maths("÷ {}", commonFactor);
    addSimplifying(page, fraction, commonFactor, frac(fraction),
                   maths("{} = {}", withBothTerms(fraction, divided, divided), frac(fraction.lowestTerms())));
}

void addSimplifying(Page& page, MixedNumber number, int commonFactor)
{
    addSimplifying(page, number.part, commonFactor, mixed(number),
                   maths("{} = {}", mixed(number), mixed(number.lowestTerms())));
}

} // namespace mp
