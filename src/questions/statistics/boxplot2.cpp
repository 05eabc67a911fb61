/*
 * Asks the same question of two independently drawn groups, with one loop that runs over a small
 * table of what differs between them.
 */
#include "questions/statistics/boxplot2.h"

namespace mp {

void boxplot2::setupquestion()
{
    names = {.box = "boxinput", .shown = "boxans"};
    Boxplot = SevenValues::draw(randomSource());
    Boxplotb = SevenValues::draw(randomSource());

    say(text("Two groups of students each counted the books they read in a term."));
    struct Group {
        // A reference to a member of the question, so both sets must be drawn before the loop
        // reads them.
        const SevenValues& values;
        const char* letter;
        const char* list;
        const char* box;
        int page;
    };
    // The answer is the upper quartile less the lower one: quartiles of 4 and 9 give 5. The list
    // and box names differ so that the two groups stay apart.
    for (const Group& group : {Group{Boxplot, "A", "boxplotnumbers", "boxinput1", 51},
                               Group{Boxplotb, "B", "boxplotnumbersb", "boxinput1b", 52}})
        ask(column({text("Group {}:", group.letter), Node(group.values.shuffled()).named(group.list),
                    text("Work out the interquartile range of group {}.", group.letter)},
                   6),
            box(group.box, digitsAndPoint, 4))
            .equals(group.values.upperQuartile() - group.values.lowerQuartile())
            .page(group.page);
}

REGISTER_QUESTION(boxplot2);

} // namespace mp
