/*
 * Draws three pairs of fractions and asks for the sign between each, chosen by clicking through
 * the options. The expected sign is worked out from the pair itself, so it follows whatever was
 * drawn.
 */
#include "questions/number_b/arithmetic34.h"

#include "sheet/stem.h"

#include <algorithm>

namespace mp {

const char* arithmetic34::Comparison::sign() const
{
    // The index relies on compare giving -1, 0 or 1. For 1/2 and 3/4 it is -1, which picks "<".
    return std::array{"<", "=", ">"}[compare(first, second) + 1];
}

void arithmetic34::setupquestion()
{
    // Equal fractions may pass, so "=" can be the right sign: 2/3 and 8/12 suit.
    const auto isSuitable = [](const Comparison& each) {
        const auto [first, second] = each;
        return first.isProper() && second.isProper() && second.numerator != first.numerator &&
               second.numerator != first.denominator;
    };
    constexpr Range range{2, 12};
    // One unsuitable pair sends all three back.
    do {
        for (auto& [first, second] : numeracyequiv) {
            first.numerator = randomInRange(range);
            first.denominator = randomInRange(range);
            // The second fraction starts on the first one's denominator and is then scaled, so 2/3
            // times 4 over 4 becomes 8/12.
            second = {randomInRange(range), first.denominator};
            second = second.scaled(randomInRange(range));
        }
    } while (!std::ranges::all_of(numeracyequiv, isSuitable));

    names = {.shown = "numeracyanswer"};
    constexpr Stem field{"numeracy"};
    say(text("Compare each pair of fractions. Click the sign to change it to <, = or >."));
    for (int i = 0; i < 3; ++i) {
        const Comparison& each = numeracyequiv[i];
        const Node sign = Stem{"numeracysymbol"}(i + 1, cycle("cycleoption" + std::to_string(i + 1), {"=", "<", ">"}));
        // The numbers step by four for each pair: 1 and 3, then 5 and 7, then 9 and 11.
        ask(maths("{} {} {}", field(4 * i + 1, each.first), sign, field(4 * i + 3, each.second)))
            .matches({each.sign()})
            .shows(Node(each.sign()).sized(24))
            .page(491 + i);
    }
}

REGISTER_QUESTION(arithmetic34);

} // namespace mp
