/*
 * Sets two formulae in which the wanted letter stands on both sides, and marks a numerator and a
 * denominator typed into separate boxes. The formulae are printed from the drawn members, and part
 * 2's key strings are built from those members too. The strings are not refreshed when a number
 * changes, so they must be built after the numbers they use are drawn.
 */
#include "questions/algebra_a/changesubject2.h"

#include "questions/algebra_a/typed_algebra.h"

#include <fmt/format.h>

namespace mp {
namespace {

// y is the one letter let through, as the numerator of part 1 contains no other.
constexpr Filter numeratorFilter{"/-+y.0123456789"};

// A key with or without one pair of brackets round the whole.
std::vector<std::string> withOrWithoutBrackets(const std::string& key)
{
    return {key, "(" + key + ")"};
}

} // namespace

Node changesubject2::bothSides() const
{
    return maths("{}x + {} = {}x + y", U2qu16a, U2qu16c, U2qu16b);
}

Node changesubject2::factorised() const
{
    // Set as algebra, so that the letters of ac are italic.
    return maths("$b + {}a = {}({}ac + {}d)$", U2qu16i, U2qu16j, U2qu16k, U2qu16l);
}

void changesubject2::setupquestion()
{
    U2qu16i = randomInRange({3, 9});
    U2qu16j = randomInRange({3, 9});
    U2qu16k = randomInRange({3, 9});
    U2qu16l = randomInRange({3, 9});
    // Expanding gives b + ia = jkac + jld, and collecting a gives a(i - jkc) = jld - b. With i =
    // 5, j = 3, k = 4 and l = 6 the answer is (18d - b)/(5 - 12c), or (b - 18d)/(12c - 5) with
    // both signs turned.
    U2hqu16qu9num = fmt::format("{}d-b", U2qu16j * U2qu16l);
    U2hqu16qu9num2 = fmt::format("b-{}d", U2qu16j * U2qu16l);
    U2hqu16qu9denom = fmt::format("{}-{}c", U2qu16i, U2qu16j * U2qu16k);
    U2hqu16qu9denom2 = fmt::format("{}c-{}", U2qu16j * U2qu16k, U2qu16i);
    // This range and the next do not overlap, so a - b is at least 1 and part 1's denominator
    // needs digits only: 7x + 3 = 4x + y gives (y - 3)/3. With 5 and 4 the denominator is 1.
    U2qu16a = randomInRange({5, 9});
    U2qu16b = randomInRange({2, 4});
    U2qu16c = randomInRange({2, 9});

    say(text("Rearrange each formula, and give the answer as a fraction: its numerator in the top box and its "
             "denominator in the bottom box."));
    Control numerator = box("U2hqu16ansbox3", numeratorFilter, 6);
    Control denominator = box("U2hqu16ansbox3b", digits, 3);
    const std::string c = std::to_string(U2qu16c);
    Part& first = ask(text("Make $x$ the subject of {}.", bothSides().named("U2hqu16qu8")),
                      maths("x = {}", frac(numerator, denominator)));
    first.equalsFractionOfExpressions({{{"y-" + c, "-" + c + "+y"}, {std::to_string(U2qu16a - U2qu16b)}}})
        .blankWhen(anyEmpty)
        .page(62);
    // The name is added to the node that shown already holds, and the result is stored back; part
    // 2 does the same below.
    first.shown = first.shown.named("U2hqu16ans3");

    Control top = box("U2hqu16ansbox4", lettersDigitsSignsAndBrackets, 9);
    Control bottom = box("U2hqu16ansbox5", lettersDigitsSignsAndBrackets, 9);
    // The numerator of one pair cannot stand over the denominator of the other.
    Part& second =
        ask(text("Make $a$ the subject of {}.", factorised().named("U2hqu16qu9")), maths("a = {}", frac(top, bottom)));
    // The bracketed spellings are listed separately for top and bottom, so one may have brackets
    // without the other, as in (b-18d) over 12c-5.
    second
        .equalsFractionOfExpressions({{withOrWithoutBrackets(U2hqu16qu9num2), withOrWithoutBrackets(U2hqu16qu9denom2)},
                                      {withOrWithoutBrackets(U2hqu16qu9num), withOrWithoutBrackets(U2hqu16qu9denom)}})
        .blankWhen(anyEmpty)
        .page(63);
    second.shown = second.shown.named("U2hqu16ans4");
}

REGISTER_QUESTION(changesubject2);

} // namespace mp
