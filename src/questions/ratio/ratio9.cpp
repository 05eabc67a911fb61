/*
 * Draws two pairs of paint offers and asks which of each pair is better value. The student sees
 * only a price and a volume, while the answer is decided from the underlying rates, not from the
 * rounded volume.
 */
#include "questions/ratio/ratio9.h"

#include "sheet/input.h"

namespace mp {

std::string PaintOffer::quantity() const
{
    // The cast comes first so that the division keeps its fraction: £7 at 3 litres for £5 is 1.4 *
    // 3 = 4.2 litres.
    return fixedText(static_cast<double>(price) / pounds * litres, 1);
}

void ratio9::setupquestion()
{
    const auto drawOffer = [this](int& price, int& litres, int& pounds) {
        price = randomInRange({6, 10});
        litres = randomInRange({3, 4});
        pounds = randomInRange({5, 6});
    };
    // Two paints at the same rate would leave no better value.
    do {
        // The four draws are repeated together if either pair ties. The test cross-multiplies
        // whole numbers, so equal rates are found without rounding.
        drawOffer(per19, per20, per21);
        drawOffer(per22, per23, per24);
        drawOffer(per19b, per20b, per21b);
        drawOffer(per22b, per23b, per24b);
    } while (per20 * per24 == per23 * per21 || per20b * per24b == per23b * per21b);

    names = {"prtext", "pringselection", "perans"};
    const auto betterBuy = [this](const PaintOffer& first, const PaintOffer& second, std::vector<std::string> colours,
                                  const std::string& suffix, int page) {
        // Options count from 1, and the capitalised names start at index 2 of the colours: for
        // rates of 0.6 and 0.8 the answer is option 2, shown as colours[3].
        const int better = first.rate() > second.rate() ? 1 : 2;
        ask(text("It costs £{} for {} litres of {} paint and £{} for {} litres of {} paint. Which is better value?",
                 first.price, first.quantity(), colours[0], second.price, second.quantity(), colours[1]),
            Choice("pringselection" + suffix, {text(colours[2]), text(colours[3])}).optionsNamed("pring", 1, suffix))
            .isOption(better)
            .keepsOptionHidden()
            .showsWords(text(colours[1 + better]))
            .page(page);
    };
    betterBuy(red(), yellow(), {"red", "yellow", "Red", "Yellow"}, "", 304);
    betterBuy(green(), blue(), {"green", "blue", "Green", "Blue"}, "b", 305);
}

REGISTER_QUESTION(ratio9);

} // namespace mp
