/*
 * Draws three frequencies whose total gives a whole number of degrees per person, then shows a
 * table in which two angles and two frequencies are answer boxes. The total in the text, the beef
 * frequency and the duck angle are enough to work out the rest.
 */
#include "questions/statistics/piecharts1.h"

#include <algorithm>

namespace mp {

Node piecharts1::meatTable(Node cowAngle, Node lambFrequency, Node lambAngle, Node duckFrequency) const
{
    return table({{text("Meat").bold(), text("Frequency").bold(), text("Angle (°)").bold()},
                  {text("Beef"), Node(pc1).named("piedata1"), std::move(cowAngle)},
                  {text("Lamb"), std::move(lambFrequency), std::move(lambAngle)},
                  {text("Duck"), std::move(duckFrequency), Node(angle(pc3)).named("piedata4")}},
                 {.headerRows = 1, .minColumnWidth = 90});
}

void piecharts1::setupquestion()
{
    names = {.box = "pieinput", .shown = "pieans"};
    // Totals that divide 360 into 12, 8, 6, 4 and 3 degrees for each person.
    constexpr int totals[] = {30, 45, 60, 90, 120};
    // Both tests must hold for the three together. Frequencies 10, 15 and 20 add up to 45, so each
    // person takes 8 degrees and the angles are 80, 120 and 160.
    const std::vector<int> drawn =
        drawEachUntil(randomSource(), std::vector<Range>(3, lowhighpc), [&](std::span<const int> frequencies) {
            const int sum = frequencies[0] + frequencies[1] + frequencies[2];
            return areAllDifferent(frequencies) && std::ranges::find(totals, sum) != std::end(totals);
        });
    // These must be set before the table and the answers are built: angle() divides by the total,
    // which is zero until then.
    pc1 = drawn[0];
    pc2 = drawn[1];
    pc3 = drawn[2];

    const Control lambAngle = box(digitsAndPoint, 4);
    const Control duckFrequency = box(digitsAndPoint, 4);
    const Control cowAngle = box(digitsAndPoint, 4);
    const Control lambFrequency = box(digitsAndPoint, 4);
    say(column({text("Sheila stood in a busy high street and asked {} people which meat they preferred to eat. "
                     "Below is a table of her results:",
                     total())
                    .named("piecharttext"),
                centred(meatTable(cowAngle, lambFrequency, lambAngle, duckFrequency)),
                text("Complete the table, so that a pie chart can be drawn from it.")},
               12));
    sayInColumns(2);
    ask(text("The angle for lamb"), Node{}).boxIn(lambAngle).equals(angle(pc2)).page(472);
    // Found backwards from the given angle: at 8 degrees per person, 160 degrees is 20 people.
    ask(text("The frequency of duck"), Node{}).boxIn(duckFrequency).equals(pc3).page(472);
    ask(text("The angle for beef"), Node{}).boxIn(cowAngle).equals(angle(pc1)).page(472);
    ask(text("The frequency of lamb"), Node{}).boxIn(lambFrequency).equals(pc2).page(472);
}

REGISTER_QUESTION(piecharts1);

} // namespace mp
