/*
 * Draws two pairs of constants and asks for each product (x + a)(x + b) multiplied out, with one
 * box for a + b and one for ab. The draws are rejected as a set until both products have an x term
 * and a constant, and the same helper then builds both parts.
 */
#include "questions/algebra_a/simplify3.h"

#include <fmt/format.h>

namespace mp {
namespace {

// Each box takes a signed whole number; the caret is admitted, and 7^2 reads as 7.
constexpr Filter coefficientFilter{"0123456789^-"};

} // namespace

// The + in the format writes a sign for positive numbers too, so 3 and -4 give (x+3)(x-4).
std::string simplify3::product(int a, int b)
{
    return fmt::format("(x{:+})(x{:+})", a, b);
}

void simplify3::setupquestion()
{
    constexpr Range nine{-9, 9};
    // A zero constant would leave nothing to type after the x term, and 3 with -3 would cancel it,
    // leaving x^2 - 9.
    do {
        U2fqu5a = randomInRange(nine);
        U2fqu5b = randomInRange(nine);
        U2fqu5c = randomInRange(nine);
        U2fqu5d = randomInRange(nine);
    } while (U2fqu5a == 0 || U2fqu5b == 0 || U2fqu5c == 0 || U2fqu5d == 0 || U2fqu5a == -U2fqu5b ||
             U2fqu5c == -U2fqu5d);

    names.shown = "quadans";
    say(text("Expand and simplify each product. A negative number goes in its box with its minus sign."));
    const auto askExpanded = [this](int a, int b, int first, int number) -> Part& {
        const Control linear = box("quadinput" + std::to_string(first), coefficientFilter, 3);
        const Control constant = box("quadinput" + std::to_string(first + 1), coefficientFilter, 3);
        // This local product hides the static function of the same name, which is why the call
        // below is qualified. For 3 and -4 the answers are -1 and -12.
        const int sum = a + b, product = a * b;
        return ask(maths("{} = x^2 + {}x + {}",
                         maths(simplify3::product(a, b)).named("quadqu" + std::to_string(number)), linear, constant))
            .equalsEach({1.0 * sum, 1.0 * product})
            .blankWhen(anyEmpty);
    };
    askExpanded(U2fqu5a, U2fqu5b, 2, 1).page(378);
    askExpanded(U2fqu5c, U2fqu5d, 5, 2).page(379);
}

REGISTER_QUESTION(simplify3);

} // namespace mp
