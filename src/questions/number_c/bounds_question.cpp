/*
 * Draws the two rounded numbers and builds a pair of parts, upper then lower, for each calculation
 * handed in. askBounds and askRoundedBounds both get the prompt and box from askBound, then add
 * the answer, the model answer and the page. drawNumbers has to run first, since bounds2 works out
 * its bounds from bound1 and bound2.
 */
#include "questions/number_c/bounds_question.h"

namespace mp {

void BoundsQuestion::drawNumbers()
{
    // p - 0.5 and q - 0.5 stay positive over these ranges, and p is below q, so p - q is negative.
    bound1 = randomInRange({2, 9});
    bound2 = randomInRange({11, 19});
    say(text("Two numbers, $p$ = {} and $q$ = {}, have each been rounded to the nearest integer.", bound1, bound2)
            .named("boundqutext"));
    sayInColumns(2);
}

Part& BoundsQuestion::askBound(const char* which, const Node& calculation, int position)
{
    const std::string name = std::to_string(position);
    return ask(text("{} bound of {}", which, calculation), box("boundinput" + name, digitsPointAndMinus, 6))
        .onOneLine();
}

void BoundsQuestion::askBounds(Node calculation, int position, double upper, double lower, std::array<int, 2> pages)
{
    const auto shown = [](int position, double value) {
        return maths("{}", value).named("ulbans" + std::to_string(position));
    };
    askBound("Upper", calculation, position).equals(upper).shows(shown(position, upper)).page(pages[0]);
    // The lower bound's box is six further on: position 3 makes boundinput3 and boundinput9.
    askBound("Lower", calculation, position + 6).equals(lower).shows(shown(position + 6, lower)).page(pages[1]);
}

void BoundsQuestion::askRoundedBounds(Node calculation, int position, double upper, double lower,
                                      std::array<int, 2> pages)
{
    const auto shown = [](int position, double value) {
        return maths("{}", fixedText(value, 1)).named("ulbans" + std::to_string(position));
    };
    const Node hint = text("To 1 decimal place");
    askBound("Upper", calculation, position).equals(upper).shows(shown(position, upper)).hint(hint).page(pages[0]);
    askBound("Lower", calculation, position + 6)
        .equals(lower)
        .shows(shown(position + 6, lower))
        .hint(hint)
        .page(pages[1]);
}

} // namespace mp
