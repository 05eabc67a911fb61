#include "questions/statistics/boxplot2.h"

namespace mp {

void boxplot2::setupquestion()
{
    names = {.box = "boxinput", .shown = "boxans"};
    Boxplot = SevenValues::draw(randomSource());
    Boxplotb = SevenValues::draw(randomSource());

    say(text("Two groups of students each counted the books they read in a term."));
    ask(column({text("Group A:"), Node(Boxplot.shuffled()).named("boxplotnumbers"),
                text("Work out the interquartile range of group A.")},
               6),
        box("boxinput1", digitsAndPoint, 4))
        .equals(Boxplot.upperQuartile() - Boxplot.lowerQuartile())
        .page(51);
    ask(column({text("Group B:"), Node(Boxplotb.shuffled()).named("boxplotnumbersb"),
                text("Work out the interquartile range of group B.")},
               6),
        box("boxinput1b", digitsAndPoint, 4))
        .equals(Boxplotb.upperQuartile() - Boxplotb.lowerQuartile())
        .page(52);
}

REGISTER_QUESTION(boxplot2);

} // namespace mp
