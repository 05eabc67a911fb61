/*
 * Asks for five calculations with surds: a sum, a difference, a quotient, a product and an
 * expansion. The set-up draws the parts of each answer and builds the printed roots from them, so
 * every answer comes out in simplest form. The numbers of the shown answers run on from part to
 * part, from 10 to 18.
 */
#include "questions/number_c/surd2.h"

#include "maths/terms.h"

namespace mp {

void surd2::setupquestion()
{
    U2qu4h = randomInRange({1, 4});
    U2qu4i = drawFrom({2, 3, 5});
    U2qu4j = randomInRange({2, 3});
    U2qu4k = randomInRange({6, 9});
    U2qu4l = drawFrom({2, 3, 5});
    U2qu4m = randomInRange({2, 3});
    do {
        U2qu4n = drawFrom({2, 3, 5});
        U2qu4o = drawFrom({2, 3, 5});
    } while (U2qu4n == U2qu4o);
    U2qu4p = drawFrom({5, 7, 11});
    U2qu4q = drawFrom({2, 3, 5});
    U2qu4s = randomInRange({2, 9});

    say(text("Work these out, and simplify each answer fully."));
    // With 3, 2 and 2 this is 3√2 + √8, and √8 is 2√2, so the answer is 5√2.
    const Node sum = maths("{}{} + {}", coefficient(U2qu4h), root(U2qu4i), root(U2qu4i * U2qu4j * U2qu4j));
    askSurd(field(6, sum), 10, U2qu4h + U2qu4j, U2qu4i).page(484);
    // The first coefficient is at least 6 and the second at most 3, so the difference stays at 3
    // or more.
    const Node difference = maths("{}{} - {}", U2qu4k, root(U2qu4l), root(U2qu4l * U2qu4m * U2qu4m));
    askSurd(field(7, difference), 12, U2qu4k - U2qu4m, U2qu4l).page(485);

    // With 3 and 2 this is √18 ÷ √2 = √9 = 3.
    const Node quotient = maths("{} ÷ {}", root(U2qu4n * U2qu4n * U2qu4o), root(U2qu4o));
    ask(maths("{} = {}", field(8, quotient), numberBox())).equals(U2qu4n).shows(shownAnswer(14, U2qu4n)).page(486);
    const Node product = maths("{} x {}", root(U2qu4p), root(U2qu4p));
    ask(maths("{} = {}", field(9, product), numberBox())).equals(U2qu4p).shows(shownAnswer(15, U2qu4p)).page(487);

    // Multiplying out √3(4 + √3) gives 3 + 4√3, so the boxes hold 3, 4 and 3.
    const Node expansion = maths("{}{}", root(U2qu4q), bracketed(maths("{} + {}", U2qu4s, root(U2qu4q))));
    // Made before surdBoxes makes its two, so that the whole number is the first value of the
    // entry.
    const Control whole = numberBox();
    ask(maths("{} = {} + {}", field(10, expansion), whole, surdBoxes()))
        .equalsEach({1.0 * U2qu4q, 1.0 * U2qu4s, 1.0 * U2qu4q})
        .shows(maths("{} + {}", shownAnswer(16, U2qu4q), surdTerm(shownAnswer, 17, U2qu4s, U2qu4q)))
        .blankWhen(firstEmpty)
        .page(488);
}

REGISTER_QUESTION(surd2);

} // namespace mp
