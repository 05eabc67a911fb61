/*
 * Draws one set of seven values, shows it shuffled, and asks for its five summary values in two
 * columns.
 */
#include "questions/statistics/boxplot1.h"

namespace mp {

void boxplot1::setupquestion()
{
    names = {.box = "boxinput", .shown = "boxans"};
    // The draw must come before the rest, as both the list on the sheet and the five answers are
    // read from this member.
    Boxplot = SevenValues::draw(randomSource());

    // Only the displayed list is shuffled, so the student has to put the numbers in order before
    // reading off the quartiles.
    say(column({text("Here are the numbers of goals scored by a hockey team in seven seasons:"),
                Node(Boxplot.shuffled()).named("boxplotnumbers"),
                text("Find the five values that a box plot of them is drawn from.")},
               10));
    sayInColumns(2);
    ask(text("The lowest value"), box(anyCharacter, 4)).equals(Boxplot.lowest());
    ask(text("The lower quartile"), box(anyCharacter, 4)).equals(Boxplot.lowerQuartile()).page(48);
    ask(text("The median"), box(anyCharacter, 4)).equals(Boxplot.median()).page(49);
    ask(text("The upper quartile"), box(anyCharacter, 4)).equals(Boxplot.upperQuartile()).page(50);
    ask(text("The highest value"), box(anyCharacter, 4)).equals(Boxplot.highest());
}

REGISTER_QUESTION(boxplot1);

} // namespace mp
