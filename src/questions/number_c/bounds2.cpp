/*
 * Draws p and q, then asks for both bounds of four calculations, rounding those of the product and
 * quotient to 1 decimal place before they are used as answers.
 */
#include "questions/number_c/bounds2.h"

#include "maths/rounding.h"

namespace mp {

void bounds2::setupquestion()
{
    drawNumbers();
    const double p = bound1, q = bound2;
    const auto toOnePlace = [](double exact, double& rounded, std::string& shown) {
        rounded = roundHalfUp(exact, 1);
        shown = fixedText(rounded, 1);
    };
    toOnePlace((p + 0.5) * (q + 0.5), uppermult2, uppermult);
    // The largest quotient pairs the top of p with the bottom of q: for p = 4 and q = 12, 4.5 /
    // 11.5 gives 0.4.
    toOnePlace((p + 0.5) / (q - 0.5), upperdiv2, upperdiv);
    toOnePlace((p - 0.5) * (q - 0.5), lowermult2, lowermult);
    toOnePlace((p - 0.5) / (q + 0.5), lowerdiv2, lowerdiv);

    askBounds(maths("p + q"), 3, p + q + 1, p + q - 1, {40, 44});
    askBounds(maths("p - q"), 4, (p + 0.5) - (q - 0.5), (p - 0.5) - (q + 0.5), {41, 45});
    askRoundedBounds(maths("p × q"), 5, uppermult2, lowermult2, {42, 46});
    askRoundedBounds(maths("p ÷ q"), 6, upperdiv2, lowerdiv2, {43, 47});
}

REGISTER_QUESTION(bounds2);

} // namespace mp
