/*
 * Draws bases and indices for six parts, three on powers of a number and three on terms with a
 * letter, and asks for each as a single power. setupquestion applies the index law itself and
 * hands askPower the finished base and index. askPower builds the two boxes, the marking and the
 * model answer, and numbers the shown values by how many parts exist already, so the order of the
 * calls matters.
 */
#include "questions/number_c/indices2.h"

#include "maths/expression.h"
#include "maths/rounding.h"
#include "maths/sampling.h"
#include "sheet/stem.h"

namespace mp {
namespace {

constexpr Stem field{"power"};
constexpr Stem shownAnswer{"U2fqu4ans"};
// The first box of a term takes its own letter besides the number.
constexpr Filter termFilters[]{{"a0123456789.-"}, {"b0123456789.-"}, {"c0123456789.-"}};

} // namespace

void indices2::setupquestion()
{
    constexpr Range index{-8, 8};
    const auto nonZeroIndex = [&] { return drawUntil(randomSource(), index, [](int drawn) { return drawn != 0; }); };

    U2fqu4da = randomInRange({2, 5});
    // Only the given index is kept from zero: -3 here with U2fqu4dc = 3 makes the answer's index
    // 0.
    U2fqu4db = nonZeroIndex();
    U2fqu4dc = randomInRange({2, 8});
    U2fqu4dd = randomInRange({2, 5});
    U2fqu4de = nonZeroIndex();
    U2fqu4df = randomInRange({2, 8});
    U2fqu4dg = randomInRange({2, 5});
    U2fqu4dh = randomInRange({2, 8});
    U2fqu4di = randomInRange({2, 8});
    hard1 = randomInRange({2, 12});
    hard3 = randomInRange({2, 12});
    std::tie(hard2, hard4) = nonZeroPair(randomSource(), index);
    hard1b = randomInRange({2, 9});
    hard3b = randomInRange({2, 9});
    std::tie(hard2b, hard4b) = nonZeroPair(randomSource(), index);
    hard1c = randomInRange({2, 9});
    std::tie(hard2c, hard3c) = nonZeroPair(randomSource(), index);
    // Fixed at 2 after the paired draw; the coefficient hard1c * hard1c below is right for that
    // index alone.
    hard3c = 2;

    say(text("Write each as one power of the same base."));
    askPower(maths("{}^{} x {}^{}", field(5, U2fqu4da), field(6, U2fqu4db), field(7, U2fqu4da), field(8, U2fqu4dc)),
             numberText(U2fqu4da), U2fqu4db + U2fqu4dc)
        .page(183);
    askPower(maths("{}^{} ÷ {}^{}", field(9, U2fqu4dd), field(10, U2fqu4de), field(11, U2fqu4dd), field(12, U2fqu4df)),
             numberText(U2fqu4dd), U2fqu4de - U2fqu4df)
        .page(184);
    askPower(maths("({}^{})^{}", field(13, U2fqu4dg), field(14, U2fqu4dh), field(15, U2fqu4di)), numberText(U2fqu4dg),
             U2fqu4dh * U2fqu4di)
        .page(185);

    // 13 is prime and above 12, so no part's answer is ever the example.
    say(text("Simplify each as one term. Type the number and the letter together in the first box, such as 13a."));
    askPower(maths("{}a^{} x {}a^{}", field(16, hard1), field(17, hard2), field(18, hard3), field(19, hard4)),
             numberText(hard1 * hard3) + "a", hard2 + hard4, 'a')
        .page(186);
    // The first coefficient is built as a product so that the division comes out whole: 24b^5 ÷
    // 6b^2 leaves 4b^3.
    askPower(
        maths("{}b^{} ÷ {}b^{}", field(20, hard1b * hard3b), field(21, hard2b), field(22, hard3b), field(23, hard4b)),
        numberText(hard1b) + "b", hard2b - hard4b, 'b')
        .page(187);
    askPower(maths("({}c^{})^{}", field(24, hard1c), field(25, hard2c), field(26, hard3c)),
             numberText(hard1c * hard1c) + "c", hard2c * hard3c, 'c')
        .page(188);
}

Part& indices2::askPower(const Node& given, const std::string& base, int index, char letter)
{
    // Two numbers per part from 13 on, counted before this part is added: the first part gets 13
    // and 14, the sixth 23 and 24.
    const int first = 2 * static_cast<int>(parts().size()) + 13;
    // letter is 0 for a plain number; otherwise it must be a, b or c to stay inside termFilters.
    // The longest term, 144a, has four characters.
    const Control baseBox = box(letter ? termFilters[letter - 'a'] : digitsPointAndMinus, letter ? 4 : 2);
    const Node answer = power(baseBox, box(digitsPointAndMinus, 3));
    // A term compares as typed algebra, so 12.0a is 12a but a12 and 12 are not.
    const std::optional<AcceptedForms> term =
        letter ? std::optional(AcceptedForms({base})) : std::optional<AcceptedForms>();
    return ask(maths("{} = {}", given, answer))
        .matches({base, numberText(index)})
        .accepts([=](const Entry& entry) {
            // Base and index are checked apart, so this test does not pass 2^10 for 4^5, though
            // the values are equal. A plain base is compared as a number.
            const bool baseIsRight = term ? term->accepts(entry.text(0)) : entry.is(0, std::stod(base));
            return baseIsRight && entry.is(1, index);
        })
        .shows(maths("{}^{}", shownAnswer(first, base), shownAnswer(first + 1, index)))
        .demands(letter ? "one term" : "one power")
        .blankWhen(anyEmpty);
}

REGISTER_QUESTION(indices2);

} // namespace mp
