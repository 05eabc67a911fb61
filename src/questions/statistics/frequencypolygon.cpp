/*
 * Shows a table of four classes and their frequencies, and asks for the points of its polygon,
 * each being a class midpoint paired with that class's frequency. The classes and frequencies are
 * drawn first, since both the table and the expected answers read them from the members.
 */
#include "questions/statistics/frequencypolygon.h"

namespace mp {

Node frequencypolygon::frequencyTable() const
{
    std::vector<std::vector<Node>> rows{{text("Distance, $P$ (m)").bold(), text("Frequency").bold()}};
    // Classes are named f1 to f4 and frequencies f5 to f8, so the two columns do not share a name.
    for (int k = 1; k <= 4; ++k)
        rows.push_back({Node(classes.classText(k)).named("f" + std::to_string(k)),
                        Node(fp[k - 1]).named("f" + std::to_string(k + 4))});
    return table(rows, {.headerRows = 1});
}

void frequencypolygon::setupquestion()
{
    names = {.box = "fpinput", .shown = "fpans"};
    blankOnlyAsAWhole();
    classes = GroupedClasses::draw(randomSource());
    // The three ranges add up to between 8 and 11, so the fourth frequency is 1 to 4 and no class
    // is empty.
    fp = twelveFrequencies(randomSource(), lowhighfp);

    say(column({text("The table shows how far, in metres, 12 people walked in their lunch break."),
                centred(frequencyTable()),
                text("A frequency polygon is drawn from the table. Write the four points that it is plotted through, "
                     "one for each class.")},
               10));
    sayInColumns(2);
    for (int k = 1; k <= 4; ++k) {
        const Control midpoint = box(digitsAndPoint, 5);
        ask(text("Point {}", k), text("({}, {})", midpoint, box(digits, 2)))
            .equalsCoordinates({1.0 * classes.midpoint(k), 1.0 * fp[k - 1]})
            .page(162);
    }
}

REGISTER_QUESTION(frequencypolygon);

} // namespace mp
