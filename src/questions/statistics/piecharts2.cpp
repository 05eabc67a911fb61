/*
 * Shows one fixed pie chart and asks two questions about it. Random draws choose the wording of
 * each question and the size of the survey, never the slices.
 */
#include "questions/statistics/piecharts2.h"

#include "sheet/shaded_parts.h"

namespace mp {

Node piecharts2::toppings()
{
    // The angles add up to 360. Their order matters, since the answers below are key numbers:
    // slice 1 is the largest and slice 3 the smallest.
    return pieChart({{text("Cheese and Tomato"), 180},
                     {text("Ham and Pineapple"), 90},
                     {text("Pepperoni"), 30},
                     {text("Mushroom"), 60}},
                    180);
}

void piecharts2::setupquestion()
{
    names = {.box = "pieinput", .shown = "pieans"};
    pc1 = randomInRange(lowhighpc1);
    pc2 = randomInRange(lowhighpc2);
    pc3 = randomInRange(lowhighpc3);

    say(column({text("Some people were asked which pizza topping they liked best. The pie chart shows their answers."),
                centred(Node(toppings()).named("piechart"))},
               12));
    const bool most = pc1 == 1;
    ask(text("{} Type the key number.", most ? "What was the most liked topping?" : "What was the least liked topping?")
            .named("piequestion1"),
        box(digits, 2))
        .equals(most ? 1 : 3)
        .showsWords(text(most ? "1 (Cheese and Tomato)" : "3 (Pepperoni)"))
        .page(473);
    // Either wording leads to the same answer: with pc2 at 40, it gives 80 for the half or 160 for
    // the whole.
    const Node given = pc3 == 1 ? text("{} people liked Cheese and Tomato.", 2 * pc2)
                                : text("{} people were involved in the survey.", 4 * pc2);
    ask(text("{} How many people liked Ham and Pineapple?", Node(given).named("piequestion2")), box(digitsAndPoint, 4))
        .equals(pc2)
        .page(474);
}

REGISTER_QUESTION(piecharts2);

} // namespace mp
