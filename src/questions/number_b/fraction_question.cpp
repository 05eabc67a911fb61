/*
 * Sets up the names and entry rules of fraction questions and builds the parts answered in
 * simplest form. A naming method has to run before any part is asked, because asking uses up the
 * numbering and reads the filter and blank rule.
 */
#include "questions/number_b/fraction_question.h"

namespace mp {

void FractionQuestion::nameCalculations(int firstField, int firstBox)
{
    names = {.box = "U2fqu8ansbox", .firstBox = firstBox};
    field = {{"U2fqu8box"}, firstField};
    // Shown answers count from one below the boxes: for boxes from 10 they start at 9.
    shownAnswer = {{"U2fqu8ans"}, firstBox - 1};
}

void FractionQuestion::nameAsNumeracy()
{
    names = {.box = "numeracyinput"};
    field = {{"numeracy"}};
    shownAnswer = {{"numeracyanswer"}};
    filter = digits;
    blankRule = allEmpty;
}

Part& FractionQuestion::askSimplest(Node prompt, const Node& lead, Fraction answer)
{
    // An empty lead leaves the boxes alone on the line, without an equals sign.
    const Node boxes = fractionBoxes(filter);
    return ask(std::move(prompt), lead ? maths("{} = {}", lead, boxes) : boxes)
        .equalsSimplest(answer)
        .shows(shownAnswer(answer.lowestTerms()))
        .blankWhen(blankRule);
}

Part& FractionQuestion::askSimplest(Node prompt, const Node& lead, MixedNumber answer)
{
    // Unlike the fraction form, this one always prints the lead. The shown answer uses up three
    // numbers, not two.
    return ask(std::move(prompt), maths("{} = {}", lead, mixedNumberBoxes(filter)))
        .equalsSimplest(answer)
        .shows(shownAnswer(answer.lowestTerms()))
        .blankWhen(blankRule);
}

void FractionQuestion::sayWorkOut(const char* form, const char* boxes)
{
    // A part with an empty box is blank, so the boxes to fill are named.
    say(column({text("Work these out. Give each answer as {} in its simplest form.", form),
                text("Fill in {}.", boxes).sized(16).inked(Ink::Muted)},
               3));
}

void FractionQuestion::sayWorkOutFractions()
{
    sayWorkOut("a fraction", "both boxes, even for 1 over 1");
}

Part& FractionQuestion::workOut(Fraction first, const Operation& operation, Fraction second)
{
    // The same operation supplies the printed sign and the answer, so the two cannot disagree.
    return askSimplest({}, calculation(first, operation, second), operation.apply(first, second));
}

} // namespace mp
