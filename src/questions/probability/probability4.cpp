/*
 * Draws the numbers in the four regions of a Venn diagram, then gives the student totals from
 * which three of them can be worked back. Each box is made once and used twice, in the diagram and
 * in the part that marks it.
 */
#include "questions/probability/probability4.h"

namespace mp {

// With regions of 5, 6, 7 and 8 the facts read 26 asked, 11 dogs, 13 cats and 5 with a dog only.
// The student finds 11 - 5 = 6 for both, 13 - 6 = 7 for a cat only and 26 - 11 - 7 = 8 for
// neither.
Node probability4::facts() const
{
    const int dogs = question135var1 + question135var2;
    const int cats = question135var2 + question135var3;
    // The dogs already include the overlap, so adding all the cats here would count it twice.
    const int asked = dogs + question135var3 + question135var4;
    return column({text("{} students are asked if they have a cat or a dog.", asked).named("qu1text"),
                   text("{} have a dog.", dogs).named("qu2text"), text("{} have a cat.", cats).named("qu3text"),
                   text("{} have a dog, but not a cat.", question135var1).named("qu4text")},
                  4);
}

// The regions go in the order dog only, both, cat only, neither. All are nodes, so a swap would
// still compile.
VennDiagram probability4::diagram(Node both, Node catOnly, Node neither) const
{
    return {text("Dog"), text("Cat"), {Node(question135var1).named("qu5text"), both, catOnly, neither}};
}

void probability4::setupquestion()
{
    names = {"question", "input", "answerbox"};
    constexpr Range students{5, 12};
    question135var1 = randomInRange(students);
    question135var2 = randomInRange(students);
    question135var3 = randomInRange(students);
    question135var4 = randomInRange(students);

    const Control both = box(digits, 2);
    const Control catOnly = box(digits, 2);
    const Control neither = box(digits, 2);
    say(column({facts(), text("Complete the Venn diagram: write the number of students in each empty box.")}, 10));
    sayBeside(diagram(both, catOnly, neither));
    ask(text("The overlap: students with a dog and a cat"), Node{}).boxIn(both).equals(question135var2).page(254);
    ask(text("Students with a cat only"), Node{}).boxIn(catOnly).equals(question135var3).page(255);
    ask(text("Outside both circles: students with neither"), Node{}).boxIn(neither).equals(question135var4).page(256);
}

REGISTER_QUESTION(probability4);

} // namespace mp
