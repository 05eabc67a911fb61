/*
 * Sets three formulae with drawn numbers and marks the rearrangement for x. The static functions
 * print a formula from its numbers, while setupquestion spells the accepted answers as text from
 * the same numbers. In those spellings the sign is chosen by a test and the digits come from the
 * absolute value, which avoids doubled signs such as y--3.
 */
#include "questions/algebra_a/changesubject1.h"

#include "maths/terms.h"

#include <cstdlib>

namespace mp {
namespace {

constexpr Filter subjectFilter{"/y0123456789.-+()"};

// Zero counts here along with 1 and -1, so one test keeps out all three. Part 3 tests for 0 by
// itself and lets s be 1 or -1.
bool isUnit(int value)
{
    return value >= -1 && value <= 1;
}

} // namespace

Node changesubject1::added(int n)
{
    return maths("x{} = y", signedTerm(n));
}

Node changesubject1::bracketed(int o, int p)
{
    return maths("y = {}(x{})", o, signedTerm(p));
}

Node changesubject1::divided(int r, int s)
{
    return maths("y = x / {}{}", r, signedTerm(s));
}

void changesubject1::setupquestion()
{
    constexpr Range nine{-9, 9};
    do
        U2fqu10n = randomInRange(nine);
    while (isUnit(U2fqu10n));
    do {
        U2fqu10o = randomInRange({2, 9});
        U2fqu10p = randomInRange(nine);
    } while (isUnit(U2fqu10o) || isUnit(U2fqu10p));
    do {
        U2fqu10r = randomInRange({2, 9});
        U2fqu10s = randomInRange(nine);
    } while (U2fqu10r == 0 || U2fqu10s == 0);

    names = {.box = "U2fqu10ansbox", .shown = "U2fqu10ans"};
    say(text("Make $x$ the subject of each formula. Type {} for division, as in {}.", typed("/"), typed("y/2")));
    // Numbers the formulae in the order of the calls below, so reordering the calls renames them.
    int formulae = 0;
    const auto makeSubject = [&](Node formula) -> Part& {
        return ask(formula.named("U2fqu10box" + std::to_string(++formulae)), maths("x = {}", box(subjectFilter, 9)));
    };
    // Each formula takes the orders of its own forms only: (-12+y)/3 is not among those of (y-12)/3.
    const std::string n = std::to_string(std::abs(U2fqu10n));
    // The constant changes sign as it crosses over: x + 5 = y is answered by y-5, and x - 5 = y by
    // y+5, each with its terms in either order.
    const std::vector<std::string> first = U2fqu10n > 0 ? std::vector<std::string>{"y-" + n, "-" + n + "+y"}
                                                        : std::vector<std::string>{"y+" + n, n + "+y"};
    makeSubject(added(U2fqu10n)).equalsExpression(first).page(59);

    const std::string o = std::to_string(U2fqu10o), p = std::to_string(std::abs(U2fqu10p));
    // The constant once the answer stands over a single denominator: y = 3(x + 4) gives y/3 - 4 in
    // the first group below and (y - 12)/3 in the second.
    const std::string m = std::to_string(U2fqu10o * std::abs(U2fqu10p));
    const bool up = U2fqu10p > 0;
    // The single fraction is displayed although it stands in the second group, so it is passed to
    // shows explicitly.
    makeSubject(bracketed(U2fqu10o, U2fqu10p))
        .equalsExpressionGroups({up ? std::vector<std::string>{"-" + p + "+y/" + o, "y/" + o + "-" + p}
                                    : std::vector<std::string>{p + "+y/" + o, "y/" + o + "+" + p},
                                 {"(y" + std::string(up ? "-" : "+") + m + ")/" + o}})
        .shows(maths("(y {} {}) / {}", up ? "-" : "+", m, o))
        .page(60);

    const std::string r = std::to_string(U2fqu10r), s = std::to_string(std::abs(U2fqu10s));
    // The constant after multiplying out: y = x / 4 - 3 gives 4(y + 3) or 4y + 12. The sign of s
    // selects which pair of groups is accepted.
    const std::string q = std::to_string(U2fqu10r * std::abs(U2fqu10s));
    makeSubject(divided(U2fqu10r, U2fqu10s))
        .equalsExpressionGroups(
            U2fqu10s > 0
                ? std::vector<std::vector<std::string>>{{r + "(y-" + s + ")", r + "(-" + s + "+y)"}, {r + "y-" + q}}
                : std::vector<std::vector<std::string>>{{r + "(y+" + s + ")", r + "(" + s + "+y)"}, {r + "y+" + q}})
        .page(61);
}

REGISTER_QUESTION(changesubject1);

} // namespace mp
