/*
 * Picks one ratio from each of two tables and asks for its exact value, first as a plain number
 * and then as a fraction whose root sign is already in place. The members hold positions counted
 * from 1, so setupquestion() draws them before it calls plain() or surd(). written() lays out the
 * same fraction twice, once around the boxes and once around the shown answer.
 */
#include "questions/geometry_a/trigonometry4.h"

namespace mp {

namespace {

// Eight entries, to match the 1 to 8 drawn for U3qu16k; the two must change together.
constexpr trigonometry4::Plain plains[] = {{"sin 0", 0},    {"sin 30", 0.5}, {"sin 90", 1}, {"cos 0", 1},
                                           {"cos 60", 0.5}, {"cos 90", 0},   {"tan 0", 0},  {"tan 45", 1}};

// The numbers leave out the root, which rootOnTop places: 3, 2, true is √3 / 2, and 1, 2, false is
// 1 / √2. The six entries match the range of U3qu16l.
constexpr trigonometry4::Surd surds[] = {{"sin 45", 1, 2, false}, {"sin 60", 3, 2, true},  {"cos 30", 3, 2, true},
                                         {"cos 45", 1, 2, false}, {"tan 30", 1, 3, false}, {"tan 60", 3, 1, true}};

} // namespace

Node trigonometry4::Surd::written(Node top, Node bottom) const
{
    return rootOnTop ? frac(root(top), bottom) : frac(top, root(bottom));
}

const trigonometry4::Plain& trigonometry4::plain() const
{
    return plains[U3qu16k - 1];
}

const trigonometry4::Surd& trigonometry4::surd() const
{
    return surds[U3qu16l - 1];
}

void trigonometry4::setupquestion()
{
    U3qu16k = randomInRange({1, 8});
    U3qu16l = randomInRange({1, 6});

    say(text("Do not use a calculator for this question."));
    ask(text("Write down the exact value."),
        maths("{}° = {}", text(plain().ratio).named("trigqu4"), box("triginput4", digitsPointAndMinus, 4)))
        .hint(text("Give your answer as a whole number or a decimal."))
        .equals(plain().value)
        .shows(Node(plain().value).named("U3hqu16ans4"))
        .page(431);

    const Surd& value = surd();
    const Control top = box("triginput5", digitsPointAndMinus, 3);
    const Control bottom = box("triginput6", digitsPointAndMinus, 3);
    ask(text("Complete the exact value."),
        maths("{}° = {}", text(value.ratio).named("trigqu5"), value.written(top, bottom)))
        .hint(text("Use the smallest whole numbers that you can."))
        .equalsEach({1.0 * value.numerator, 1.0 * value.denominator})
        .accepts([value](const Entry& entry) {
            // An empty lower box passes only where the denominator is 1, as in tan 60. Otherwise
            // the numbers must be those of the table: for sin 45 this takes 1 and 2 but not 2 and
            // 8, though 2 / √8 is equal.
            return entry.is(0, value.numerator) &&
                   (entry.text(1).empty() ? value.denominator == 1 : entry.is(1, value.denominator));
        })
        .shows(value.written(Node(value.numerator).named("U3hqu16ans5"), Node(value.denominator).named("U3hqu16ans6")))
        .blankWhen(firstEmpty)
        .page(432);
}

REGISTER_QUESTION(trigonometry4);

} // namespace mp
