/*
 * Builds pages on whole number powers in three groups: one number to the power 0, 1, 2 or 3, the
 * index laws on powers of a number, and the same laws on terms with a letter. The law pages share
 * the table lawWording, and onANumber and onTerms turn a law and its numbers into steps. Squaring
 * a term has its own page function, as its steps write the term out twice before they add the
 * indices.
 */
#include "questions/number_c/indices1.h"
#include "questions/number_c/indices2.h"
#include "sheet/stem.h"
#include "worked/page.h"

namespace mp {
namespace {

Page powersOfANumber()
{
    return page("Powers of a number")
        .show(highlighted(text("The index says how many copies of the base are multiplied together.")));
}

Page powerZero(const indices1& q)
{
    // The steps divide by this number, so it must not be 0: for 5 they read 5^0 = 5^1 ÷ 5 = 5 ÷ 5
    // = 1.
    const int a = q.U2fqu4a;
    return powersOfANumber()
        .step("To the power 1, the base stands once, on its own.", maths("{}^1 = {}", a, a))
        .step("Each step down in the index divides by the base once more.",
              maths("{} = {}^1 ÷ {} = {} ÷ {} = 1", power(working(1, "{}", a), 0), a, a, a, a))
        .step("Any number but 0, to the power 0, is 1.")
        .answer(maths("{}^0 {}", a, working(2, "= 1")));
}

Page powerOne(const indices1& q)
{
    const int b = q.U2fqu4b;
    return powersOfANumber()
        .step("To the power 1 there is one copy of the base, and nothing to multiply it by.",
              maths("{} = {}", power(working(1, "{}", b), 1), b))
        .answer(maths("{}^1 {}", b, working(2, "= {}", b)));
}

Page powerTwo(const indices1& q)
{
    const int c = q.U2fqu4cc;
    return powersOfANumber()
        .step("Squaring multiplies two copies of the base.", maths("{} = {} x {}", power(working(1, "{}", c), 2), c, c))
        .step("Multiply them.", maths("{} x {} = {}", c, c, c * c))
        .answer(maths("{}^2 {}", c, working(2, "= {}", c * c)));
}

Page powerThree(const indices1& q)
{
    const int d = q.U2fqu4d;
    return powersOfANumber()
        .step("Cubing multiplies three copies of the base.",
              maths("{} = {} x {} x {}", power(working(1, "{}", d), 3), d, d, d))
        .step("Multiply the first two, then by the third.", maths("{} x {} = {}", d * d, d, d * d * d))
        .answer(maths("{}^3 {}", d, working(2, "= {}", d * d * d)));
}

constexpr Stem w{"working"};

// An index as it stands after a sign: a negative one in brackets.
Node afterSign(int index)
{
    // Keeps two signs from standing side by side: 3 and -4 are written 3 + (-4). The index before
    // the sign needs no brackets and is passed as it is.
    return index < 0 ? bracketed(index) : Node(index);
}

// The order matters: each value, cast to int, is the position of its row in lawWording, so a law
// added or moved here needs the same change there.
enum class Law { Multiply, Divide, Raise };

struct LawWording {
    const char* heading;
    const char* rule;
    const char* why;
    // The sign that goes between the indices, not between the powers, so multiplying powers has
    // "+" here.
    const char* sign;
};

constexpr LawWording lawWording[]{
    {"Multiplying powers of the same base", "$a^m × a^n = a^(m + n)$",
     "The bases are the same, so the powers multiply by adding their indices.", "+"},
    {"Dividing powers of the same base", "$a^m ÷ a^n = a^(m - n)$",
     "The bases are the same, so the powers divide by subtracting the second index from the first.", "-"},
    {"A power of a power", "$(a^m)^n = a^(m × n)$", "Raising a power to a power multiplies the indices.", "x"},
};

// The new index is worked out by the caller and only printed here, so result must follow the same
// law as the one passed. For 3^5 x 3^-2 the caller passes 5, -2 and 3, and the page shows 5 + (-2)
// = 3.
Page onANumber(Law law, int base, int first, int second, int result)
{
    const LawWording& wording = lawWording[static_cast<int>(law)];
    // A power of a power has one base and so no number 3. The second index keeps number 4 in all
    // three forms.
    const Node given = law == Law::Raise ? maths("({}^{})^{}", w(1, base), w(2, first), w(4, second))
                                         : maths(law == Law::Multiply ? "{}^{} x {}^{}" : "{}^{} ÷ {}^{}", w(1, base),
                                                 w(2, first), w(3, base), w(4, second));
    return page(wording.heading)
        .show(highlighted(maths(wording.rule)))
        .step("Start with the question as it is written.", given)
        .step(wording.why, maths("{}^{}", w(5, base),
                                 w(6, maths(std::string("{} ") + wording.sign + " {}", first, afterSign(second)))))
        .step(text("Work out the new index: {} {} {} = {}.", first, wording.sign, afterSign(second), result))
        .answer(maths("{}^{}", w(7, base), w(8, result)));
}

Page multiplyingPowers(const indices2& q)
{
    return onANumber(Law::Multiply, q.U2fqu4da, q.U2fqu4db, q.U2fqu4dc, q.U2fqu4db + q.U2fqu4dc);
}

Page dividingPowers(const indices2& q)
{
    // A negative second index raises the result: 3 and -2 give 3 - (-2) = 5.
    return onANumber(Law::Divide, q.U2fqu4dd, q.U2fqu4de, q.U2fqu4df, q.U2fqu4de - q.U2fqu4df);
}

Page raisingAPower(const indices2& q)
{
    return onANumber(Law::Raise, q.U2fqu4dg, q.U2fqu4dh, q.U2fqu4di, q.U2fqu4dh * q.U2fqu4di);
}

// Two terms in one letter, multiplied or divided: the numbers and the powers of the letter each on their own.
Page onTerms(Law law, const std::string& letter, int first, int firstIndex, int second, int secondIndex)
{
    // Anything but Multiply is treated as a division, so Raise must not be passed: its wording
    // would be mixed with the steps for dividing.
    const bool multiplies = law == Law::Multiply;
    const LawWording& wording = lawWording[static_cast<int>(law)];
    // This is whole number division and would drop a remainder, so first has to be a multiple of
    // second, and second must not be 0.
    const int coefficient = multiplies ? first * second : first / second;
    const int index = multiplies ? firstIndex + secondIndex : firstIndex - secondIndex;
    // These strings are pieces of a format and keep their own {} places, so each line built from
    // them must pass its values in the order of the places. The opening line for a product in a is
    // "{}a^{} x {}a^{}", which takes number, index, number, index; the regrouped line takes both
    // numbers first, then both indices.
    const std::string power = letter + "^{}";
    const std::string sign = multiplies ? " x " : " ÷ ";
    const std::string indices = std::string("{} ") + wording.sign + " {}";
    Page steps = page(multiplies ? "Multiplying terms with indices" : "Dividing terms with indices");
    steps.show(highlighted(maths(wording.rule)))
        .step("Start with the question as it is written.",
              maths("{}" + power + sign + "{}" + power, w(1, first), w(2, firstIndex), w(3, second), w(4, secondIndex)))
        .step(multiplies ? text("Multiplying can be done in any order, so put the numbers together and the powers of "
                                "${}$ together.",
                                letter)
                         : text("Divide the numbers, and divide the powers of ${}$, each on their own.", letter),
              maths(multiplies ? "{} x {} × " + power + " × " + power : "({} ÷ {}) × (" + power + " ÷ " + power + ")",
                    w(5, first), w(6, second), w(7, firstIndex), w(8, secondIndex)))
        .step(text("${}{}{} = {}$. The powers of ${}$ have the same base, so {} their indices.", first, sign, second,
                   coefficient, letter, multiplies ? "add" : "subtract"),
              maths("{}" + power, w(9, coefficient), maths(indices, firstIndex, afterSign(secondIndex))))
        .step(text("Work out the new index: " + indices + " = {}.", firstIndex, afterSign(secondIndex), index));
    // The boxes hold the term as one power, so the answer shows that power, then the term it simplifies to.
    const Node asPower = maths("{}" + power, w(11, coefficient), w(12, index));
    // The indices 0 and 1 need one more step, as the term can be written without a power: 12b^3 ÷
    // 4b^3 gives 3b^0 = 3, and 12b^3 ÷ 4b^2 gives 3b^1 = 3b. Any other index, a negative one
    // included, is left as a power.
    if (index == 0)
        return steps
            .step(text("Any number but 0, to the power 0, is 1, so ${}^0 = 1$.", letter),
                  maths("{}{}^0 = {} × 1 = {}", coefficient, letter, coefficient, coefficient))
            .answer(maths("{} = {}", asPower, coefficient));
    if (index == 1)
        return steps.step(text("To the power 1, ${}$ stands once, on its own.", letter))
            .answer(maths("{} = {}{}", asPower, coefficient, letter));
    return steps.answer(asPower);
}

Page multiplyingTerms(const indices2& q)
{
    return onTerms(Law::Multiply, "a", q.hard1, q.hard2, q.hard3, q.hard4);
}

Page dividingTerms(const indices2& q)
{
    // The first number is made by multiplying, so that the division comes out whole: with 3 and 4
    // the question shows 12 ÷ 4, and hard1b, here 3, is the number in the answer.
    return onTerms(Law::Divide, "b", q.hard1b * q.hard3b, q.hard2b, q.hard3b, q.hard4b);
}

Page squaringATerm(const indices2& q)
{
    // Both the number and the index change: (3c^4)^2 has 3 x 3 = 9 and 4 + 4 = 8, giving 9c^8. A
    // negative number in front gives a positive square, while a negative index stays negative.
    const int square = q.hard1c * q.hard1c;
    const int index = 2 * q.hard2c;
    return page("A power of a term")
        .show(highlighted(maths("$(a^m)^n = a^(m × n)$")))
        .step("Start with the question as it is written.",
              maths("({}c^{})^{}", w(13, q.hard1c), w(14, q.hard2c), w(15, "2")))
        .step("Squaring means multiplying two copies of the whole term.",
              maths("{}c^{} × {}c^{}", w(1, q.hard1c), w(2, q.hard2c), w(3, q.hard1c), w(4, q.hard2c)))
        .step("Put the numbers together, and the powers of $c$ together.",
              maths("{} x {} × c^{} × c^{}", w(5, q.hard1c), w(6, q.hard1c), w(7, q.hard2c), w(8, q.hard2c)))
        .step("Multiply the numbers. The powers of $c$ have the same base, so add their indices.",
              maths("{}c^{}", w(9, square), maths("{} + {}", q.hard2c, afterSign(q.hard2c))))
        .step(text("Work out the new index: {} + {} = {}, which is {} x 2, the index times the power.", q.hard2c,
                   afterSign(q.hard2c), w(10, index), afterSign(q.hard2c)))
        .answer(maths("{}c^{}", w(11, square), w(12, index)));
}

} // namespace

REGISTER_PAGE(183, multiplyingPowers);
REGISTER_PAGE(184, dividingPowers);
REGISTER_PAGE(185, raisingAPower);
REGISTER_PAGE(186, multiplyingTerms);
REGISTER_PAGE(187, dividingTerms);
REGISTER_PAGE(188, squaringATerm);
REGISTER_PAGE(179, powerZero);
REGISTER_PAGE(180, powerOne);
REGISTER_PAGE(181, powerTwo);
REGISTER_PAGE(182, powerThree);

} // namespace mp
