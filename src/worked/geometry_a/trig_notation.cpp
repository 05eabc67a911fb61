/*
 * Wording shared by the trigonometry pages: ratio formulas and the closing calculator steps.
 */
#include "worked/geometry_a/trig_notation.h"

namespace mp {

const char* sideCalled(char letter)
{
    return letter == 'O' ? "opposite" : letter == 'A' ? "adjacent" : "hypotenuse";
}

// Needs three letters: the second names the top side and the third the bottom, so "CAH" gives cos
// θ = adjacent/hypotenuse. An unmatched mnemonic falls through to tan.
Node ratioFormula(std::string_view mnemonic)
{
    const char* ratio = mnemonic == "SOH" ? "sin" : mnemonic == "CAH" ? "cos" : "tan";
    return maths("{} θ = {}", ratio, frac(sideCalled(mnemonic[1]), sideCalled(mnemonic[2])));
}

Page endOnTwoPlaces(Page page, int line, Piece unknown, double value, const char* unit)
{
    const bool angle = std::string_view(unit) == "degrees";
    return page.step("Use a calculator set to degrees.", maths("{} = {}", unknown, value))
        .answer(working(line, angle ? "{} = {}° to 2dp" : "{} = {} to 2dp", unknown, fixedText(value, 2)),
                std::string("Answer, in ") + unit);
}

} // namespace mp
