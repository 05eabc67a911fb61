/*
 * Asks for two denominators to be rationalised, first a single root and then a root plus or minus
 * a whole number. The boxes are made in separate statements, in the order in which equalsEach
 * lists their values.
 */
#include "questions/number_c/surd3.h"

namespace mp {

void surd3::setupquestion()
{
    U2qu4e = drawFrom({2, 3, 5, 7, 11});
    U2qu4f = drawFrom({5, 7, 11, 13});
    do
        U2qu4g = randomInRange({-2, 2});
    while (U2qu4g == 0);

    say(text("Rationalise the denominator. Give each answer in its simplest form."));
    const Node top = root(numberBox());
    ask(maths("{} = {}", frac(1, field(3, root(U2qu4e))), frac(top, numberBox())))
        .equalsEach({1.0 * U2qu4e, 1.0 * U2qu4e})
        .shows(frac(root(shownAnswer(5, U2qu4e)), shownAnswer(6, U2qu4e)))
        .blankWhen(anyEmpty)
        .page(489);

    // Multiplying top and bottom by √f - g turns 1 over (√f + g) into (√f - g) over (f - g²). For
    // 7 and -2 that is (√7 + 2) over 3. The smallest f is 5 and the largest g² is 4, so the
    // denominator is at least 1.
    const Node given = bracketed(maths("{} {} {}", root(U2qu4f), U2qu4g < 0 ? "-" : "+", std::abs(U2qu4g)));
    const int denominator = U2qu4f - U2qu4g * U2qu4g;
    const Node surd = root(numberBox());
    const Node sum = maths("{} + {}", surd, numberBox());
    // The answer's whole number has the opposite sign to the given one. When it is negative it
    // goes in brackets, as in √7 + (-2).
    const Node shownSum =
        maths(U2qu4g < 0 ? "{} + {}" : "{} + ({})", root(shownAnswer(7, U2qu4f)), shownAnswer(8, -U2qu4g));
    ask(maths("{} = {}", frac(1, field(5, given)), frac(sum, numberBox())))
        .hint(text("The second box may be negative.\nFill in the denominator, even if it is 1."))
        .equalsEach({1.0 * U2qu4f, -1.0 * U2qu4g, 1.0 * denominator})
        .shows(frac(shownSum, shownAnswer(9, denominator)))
        .blankWhen([](const Entry& entry) { return entry.text(0).empty() || entry.text(1).empty(); })
        .page(490);
}

REGISTER_QUESTION(surd3);

} // namespace mp
