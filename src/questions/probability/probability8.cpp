/*
 * Draws the four inner cells of a two-way table, shows the table with some cells left blank, and
 * asks for one probability out of all the students and one out of a single column.
 */
#include "questions/probability/probability8.h"

namespace mp {

// Reads twttotal as well as the inner cells, so all must be set first. With 10, 20, 15 and 5 the
// given cells are 10, 30, 5, 20 and 25; the blanks follow as 30 - 10 = 20, 20 - 5 = 15, 20 + 5 =
// 25 and 30 + 20 = 50.
Node probability8::table(bool complete) const
{
    const int row1 = twtno1 + twtno2, row2 = twtno4 + twtno5, columnA = twtno1 + twtno4, columnB = twtno2 + twtno5;
    // The question gives five of the nine cells; the others follow from them and from the number of students.
    const auto given = [](int value, const char* name) { return Node(value).named(name); };
    // When the table is not complete, an empty node holds the cell's place, so the later cells
    // stay in their columns.
    const auto found = [complete](int value, const char* name) {
        return complete ? Node(value).named(name).inked(Ink::Accent) : Node();
    };
    // The mp:: is needed: inside this class the plain name finds the member table().
    return mp::table({{"", "Football", "Tennis", "Total"},
                      {"Boys", given(twtno1, "twtinput1"), found(twtno2, "twt2"), given(row1, "twtinput2")},
                      {"Girls", found(twtno4, "twt4"), given(twtno5, "twtinput3"), given(row2, "twtinput4")},
                      {"Total", given(columnA, "twtinput5"), found(columnB, "twt8"), found(twttotal, "twttotal")}},
                     {.headerRows = 1, .headerColumns = 1, .minColumnWidth = 88});
}

void probability8::setupquestion()
{
    twtno1 = randomInRange({5, 30});
    twtno2 = randomInRange({5, 30});
    twtno4 = randomInRange({5, 30});
    twtno5 = randomInRange({5, 30});
    twttotal = twtno1 + twtno2 + twtno4 + twtno5;

    names = {.box = "twtinput", .shown = "twoans", .firstBox = 6};
    say(column(
        {text("Below is a two-way table showing the sport preferences of {} students.", twttotal).named("twttext"),
         centred(table(false))},
        12));
    say(text("Give each probability as a fraction."));
    ask(text("A student is chosen at random. What is the probability that the student is a boy?"),
        fractionBoxes(digits))
        .equalsAnyFraction({twtno1 + twtno2, twttotal})
        .page(266);
    // Tennis narrows the choice to column B: with 20 boys and 5 girls there the answer is 5/25,
    // whatever the number of students.
    ask(text("A student who prefers tennis is chosen at random. What is the probability that the student is a girl?"),
        fractionBoxes(digits))
        .equalsAnyFraction({twtno5, twtno2 + twtno5})
        .page(267);
}

REGISTER_QUESTION(probability8);

} // namespace mp
