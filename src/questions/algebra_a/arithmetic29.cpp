/*
 * Sets four rows of three numbers with the signs left out, and accepts whichever pair of signs
 * reaches the target. A target comes from running worked on a row with two hidden signs; marking
 * runs worked again with the chosen signs and compares the exact fractions. Both must use the same
 * function, or the order of operations could differ between the target and the marking.
 */
#include "maths/fraction.h"
#include "questions/question_clip.h"

namespace mp {
namespace {

// The signs of the cyclers, in the order in which a press steps through them. The targets use the first three only.
constexpr std::array<const char*, 4> operators{"+", "-", "×", "÷"};

// Signs are recognised by their text, so these strings must stay identical to the entries of
// operators.
bool isProduct(const std::string& sign)
{
    return sign == "×" || sign == "÷";
}

// Whatever is not +, - or × is treated as ÷, so an empty sign must be kept out by the caller.
Fraction apply(Fraction a, const std::string& sign, Fraction b)
{
    if (sign == "+")
        return a + b;
    if (sign == "-")
        return a - b;
    return sign == "×" ? a * b : a / b;
}

// a p b q c, with x and ÷ before + and -, and otherwise from left to right. Exact, so no rounding can hit a target.
Fraction worked(int a, const std::string& p, int b, const std::string& q, int c)
{
    // The right-hand pair goes first only when its sign binds tighter than the left one: 2 + 3 × 4
    // is 14, but 8 ÷ 2 × 3 runs from the left and is 12.
    if (isProduct(q) && !isProduct(p))
        return apply({a}, p, apply({b}, q, {c}));
    return apply(apply({a}, p, {b}), q, {c});
}

} // namespace

// Rows of three numbers whose two missing signs make a target.
class arithmetic29 : public NumeracyQuestion
{
    void setupquestion() override
    {
        constexpr Range number{2, 9};
        // Stopping before ÷ keeps the targets whole, which is why the row can print the numerator
        // of its target alone.
        constexpr Range hidden{1, 3};
        std::array<int, 12> numeracychooseoper;
        // Compares numbers within a row only; different rows may share numbers. One repeat is
        // enough to redraw all twelve.
        const auto anyRowRepeats = [&] {
            for (std::size_t row = 0; row < 4; ++row) {
                const int a = numeracychooseoper[3 * row], b = numeracychooseoper[3 * row + 1],
                          c = numeracychooseoper[3 * row + 2];
                if (a == b || b == c || a == c)
                    return true;
            }
            return false;
        };
        do {
            for (int& value : numeracychooseoper)
                value = randomInRange(number);
        } while (anyRowRepeats());
        std::array<std::string, 8> hiddenSigns;
        for (std::string& sign : hiddenSigns)
            sign = operators[randomInRange(hidden) - 1];

        say(text("Click each box to choose a sign, so that the row makes its target. Remember that × and ÷ are "
                 "worked out before + and -."));
        for (std::size_t row = 0; row < 4; ++row) {
            const int a = numeracychooseoper[3 * row], b = numeracychooseoper[3 * row + 1],
                      c = numeracychooseoper[3 * row + 2];
            const std::string& p = hiddenSigns[2 * row];
            const std::string& q = hiddenSigns[2 * row + 1];
            const Fraction target = worked(a, p, b, q, c);
            const std::vector<std::string> signs(operators.begin(), operators.end());
            // The sign boxes are numbered through the rows, two for each, so the third row holds 5
            // and 6. The shown signs carry the same numbers.
            const std::string first = std::to_string(2 * row + 1), second = std::to_string(2 * row + 2);
            const Node line = maths("{} {} {} {} {} = {}", a, cycleFromEmpty("cycleoption" + first, signs), b,
                                    cycleFromEmpty("cycleoption" + second, signs), c, target.numerator);
            // The check captures by copy because the row's numbers and target are locals of this
            // pass of the loop.
            ask(line)
                .matches({p, q})
                .accepts([=](const Entry& entry) {
                    const std::string &o1 = entry.text(0), &o2 = entry.text(1);
                    // The test for empty signs comes first, since apply would read an empty one as
                    // ÷. More than one pair can be right: 4, 2, 5 with target 7 takes - and +, and
                    // also ÷ and +.
                    return !o1.empty() && !o2.empty() && compare(worked(a, o1, b, o2, c), target) == 0;
                })
                .showsWords(maths("{} {} {} {} {}", a, Node(p).named("numeracyanswer" + first), b,
                                  Node(q).named("numeracyanswer" + second), c))
                .refuses({p, ""})
                .blankWhen(neverBlank);
        }
    }
};

REGISTER_QUESTION(arithmetic29);

} // namespace mp
