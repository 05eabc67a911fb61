/*
 * Sets up two circle diagrams with different theorems and asks the same two things of each: the
 * angle x and the theorem that gives it. One scenario number picks the first theorem, the second
 * through a table, and the page for both. The diagrams work out their own answers from the angles
 * they are given.
 */
#include "questions/geometry_a/circletheorem.h"

#include "questions/geometry_a/angle_marks.h"

namespace mp {

void circletheorem::setupquestion()
{
    U3qu2 = randomInRange({1, 5});
    U3qu2b = randomInRange({15, 85});
    U3qu2c = randomInRange({15, 85});
    U3qu2d = randomInRange({15, 85});

    using enum CircleTheorem;
    // Looked up by the first theorem's number less one. No entry equals the theorem that looks it
    // up, so the two diagrams always differ: scenario 2 pairs the angle at the centre with the
    // cyclic quadrilateral.
    constexpr CircleTheorem secondTheorem[] = {AlternateSegment, CyclicQuadrilateral, Semicircle, SameSegment,
                                               AngleAtCentre};
    circleclip1 = {static_cast<CircleTheorem>(U3qu2), U3qu2b, U3qu2c};
    // A cyclic quadrilateral in the first diagram already shows U3qu2c as its spare angle, so the
    // second diagram then moves on to U3qu2d.
    circleclip2 = {secondTheorem[U3qu2 - 1], circleclip1.theorem == CyclicQuadrilateral ? U3qu2d : U3qu2c, U3qu2d};

    std::vector<Node> theorems;
    // The options run in the order of the enum, so a theorem's own number is also its right
    // option.
    for (int number = 1; number <= 5; ++number)
        theorems.push_back(atLeast({168, 0}, text(theoremName(static_cast<CircleTheorem>(number)))));

    names.box = "U3qu2ansbox";
    for (int row = 1; const CircleDiagram& diagram : {circleclip1, circleclip2}) {
        const std::string number = std::to_string(row);
        const bool hasCentre = diagram.theorem == AngleAtCentre || diagram.theorem == Semicircle;
        const char* note = hasCentre                             ? "O is the centre."
                           : diagram.theorem == AlternateSegment ? "The bottom line is a tangent."
                                                                 : "";
        const Node figure = diagram.figure().named("circleclip" + number);
        sayBeside(column({diagram.toScale() ? figure : notToScale(figure), text(note).sized(16).inked(Ink::Muted)}, 4));
        ask(text("Angle {}", angleEntry("x", box(digitsPointAndMinus, 3))))
            .markedAtTop()
            .equals(diagram.x())
            .shows(Node(diagram.x()).named("U3hqu2ans" + number))
            .page(67 + U3qu2);
        // The option names count on from one diagram to the next, from 1 in the first row and from
        // 6 in the second. The increment here also moves the loop on to its next row.
        const Choice choice = Choice("circleselection" + number, theorems).optionsNamed("circlet", 5 * row++ - 4);
        ask(text("Which theorem gives $x$?"), choice)
            .markedAtTop()
            .isOption(static_cast<int>(diagram.theorem))
            .page(67 + U3qu2);
    }
}

REGISTER_QUESTION(circletheorem);

} // namespace mp
