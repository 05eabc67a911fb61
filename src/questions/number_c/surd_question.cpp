/*
 * Holds what the surd questions share: drawing from a short list, making the boxes for a multiple
 * of a root, and asking for and showing such an answer.
 */
#include "questions/number_c/surd_question.h"

namespace mp {

// The list must not be empty. A value listed twice would be drawn twice as often.
int SurdQuestion::drawFrom(std::initializer_list<int> values)
{
    return values.begin()[randomInRange({1, static_cast<int>(values.size())}) - 1];
}

Node SurdQuestion::surdBoxes()
{
    const Control coefficient = numberBox();
    return maths("{}{}", coefficient, root(numberBox()));
}

// Both numbers must match, so an equal but unsimplified form such as 1√18 for 3√2 is wrong.
Part& SurdQuestion::askSurd(const Node& expression, int firstShown, int coefficient, int radicand)
{
    return ask(maths("{} = {}", expression, surdBoxes()))
        .equalsEach({1.0 * coefficient, 1.0 * radicand})
        .shows(surdTerm(shownAnswer, firstShown, coefficient, radicand))
        .blankWhen(firstEmpty);
}

Node surdTerm(const Stem& stem, int first, int coefficient, int radicand)
{
    // The radicand keeps the second name even when the first is left out, so later numbering does
    // not shift.
    if (coefficient == 1)
        return root(stem(first + 1, radicand));
    return maths("{}{}", stem(first, coefficient), root(stem(first + 1, radicand)));
}

} // namespace mp
