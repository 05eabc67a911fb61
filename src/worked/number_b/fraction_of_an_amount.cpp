/*
 * Builds the worked pages for a proper fraction or a mixed number of an amount. The questions
 * store the size of one equal part instead of the amount, which is that size times the
 * denominator, so the division comes out whole. Both page functions show the question through
 * shareOf and then leave the sharing steps and the answer to addSharing.
 */
#include "questions/number_b/fdp7.h"
#include "sheet/shaded_parts.h"
#include "worked/fraction_steps.h"

namespace mp {
namespace {

// For 3/4 with parts of 5, the amount is 20, the first step shows 20 ÷ 4 = 5 and the second gives
// 5 x 3 = 15.
Page& addSharing(Page& page, Fraction share, int onePart)
{
    // The binding goes by position, so it depends on Fraction holding its numerator first and its
    // denominator second.
    const auto [parts, allParts] = share;
    const int amount = allParts * onePart;
    page.step(text("Divide by the denominator to find one of the {} equal parts.", allParts),
              maths("{} ÷ {} = {}", amount, allParts, onePart));
    // A numerator of 1 takes one part, which is found already.
    if (parts == 1)
        return page.step("The numerator is 1, so we want just one of those parts.").answer(onePart);
    return page
        .step(text("Multiply by the numerator, because we want {} of those parts.", parts),
              working(4, "{} ÷ {} x {} = {}", amount, allParts, parts, parts * onePart))
        .answer(parts * onePart);
}

Node shareOf(Fraction share, int onePart)
{
    return maths("{} of {}", workings(1, share), workings(3, share.denominator * onePart));
}

Page properFractionOf(Fraction share, int onePart)
{
    Page steps = page("Finding a fraction of an amount");
    steps
        .show(centred(column({text("The whole bar is {}", share.denominator * onePart).inked(Ink::Muted),
                              shadedBar(share, onePart, 600)},
                             6, Align::Centre)))
        .step("The denominator says how many equal parts to make. The numerator says how many to take.",
              shareOf(share, onePart));
    return addSharing(steps, share, onePart);
}

Page mixedNumberOf(const fdp7& q)
{
    // With 1 2/3 and parts of 4, the amount is 12 and the improper fraction is 5/3, so addSharing
    // ends on 5 x 4 = 20.
    const MixedNumber share{q.U2qu7m, {q.U2qu7j, q.U2qu7k}};
    Page steps = page("Finding a mixed number of an amount");
    steps
        .step("This is more than one whole, so the answer will be more than the amount.",
              maths("{} of {}", workings(10, share), workings(13, q.U2qu7k * q.U2qu7l)))
        .step(text("Write the mixed number as an improper fraction: ${} x {} + {} = {}$.", q.U2qu7m, q.U2qu7k, q.U2qu7j,
                   share.improper().numerator),
              shareOf(share.improper(), q.U2qu7l));
    return addSharing(steps, share.improper(), q.U2qu7l);
}

} // namespace

REGISTER_PAGE(137, [](const fdp7& q) { return properFractionOf({q.U2qu7e, q.U2qu7d}, q.U2qu7f); });
REGISTER_PAGE(138, [](const fdp7& q) { return properFractionOf({q.U2qu7g, q.U2qu7h}, q.U2qu7i); });
REGISTER_PAGE(139, mixedNumberOf);

} // namespace mp
