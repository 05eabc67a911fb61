/*
 * Asks for one number, as an amount with its unit or as a share of an amount, and adds the named
 * answer to show.
 */
#include "questions/number_b/amount_question.h"

namespace mp {

namespace {

constexpr Stem shownAnswer{"U2hqu7ans"};

} // namespace

Part& AmountQuestion::askFor(Node prompt, double answer, const Unit& unit)
{
    Part& part = ask(std::move(prompt), maths(unit.entry, box(digitsPointAndMinus, 7))).equals(answer);
    // With pence, 4.5 is written as 4.50.
    const std::string written = unit.showsPence ? fixedText(answer, 2) : numberText(answer);
    // The parts are counted after ask has run, and that count numbers the shown answer.
    return part.shows(maths(unit.shown, shownAnswer(std::ssize(parts()), written)));
}

Part& AmountQuestion::askShare(const Node& share, const Node& amount, double answer)
{
    Part& part = ask(maths("{} of {} = {}", share, amount, box(digitsPointAndMinus))).equals(answer);
    return part.shows(shownAnswer(std::ssize(parts()), answer));
}

} // namespace mp
