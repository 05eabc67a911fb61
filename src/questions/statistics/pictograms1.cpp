/*
 * Draws three different pet counts and sets out a tally chart beside a pictogram of the same
 * numbers, each with gaps that the other one fills. The controls are made first, placed in the two
 * tables, and then handed to the questions that judge them. The final fraction uses all three
 * counts, and can be judged again from the frequency that the student typed for rabbits.
 */
#include "questions/statistics/pictograms1.h"

#include "sheet/shaded_parts.h"

namespace mp {
namespace {

constexpr double symbolSize = 13;

Control tallyCounter(std::string name)
{
    // The count runs from 1 to 15, so each drawn frequency, at most 7, can be reached.
    return counter(std::move(name), 1, 15, [](int count) { return tally(count); });
}

// Categories count from 1, the array from 0: category 3 gives "3  Rabbits".
Node numbered(int category)
{
    return text("{}  {}", category, pictograms1::pets[category - 1]);
}

} // namespace

void pictograms1::setupquestion()
{
    names = {.box = "freqinput", .shown = "tallyansa", .firstBox = 3};
    // Redraws until the counts differ and the third is the largest, so that "most popular" has the
    // single answer 3. For example 5, 3, 4 is drawn again because 4 < 5, while 5, 3, 6 is kept.
    do {
        freqno1 = randomInRange(lowhighfreq1) * pictomultiply;
        freqno2 = randomInRange(lowhighfreq2) * pictomultiply;
        freqno3 = randomInRange(lowhighfreq3) * pictomultiply;
    } while (freqno1 == freqno2 || freqno1 == freqno3 || freqno2 == freqno3 || freqno3 < freqno1 || freqno3 < freqno2);

    const Control tally2 = tallyCounter("tallyno2");
    const Control tally3 = tallyCounter("tallyno3");
    const Control frequency3 = box(digits, 2);
    const Control picto2 = counter("pictono2", 1, 14, [](int count) { return pictogramRow(count, symbolSize); });
    const Node tallies = table({{text("Pet").bold(), text("Tally").bold(), text("Frequency").bold()},
                                {numbered(1), tally(freqno1), Node(freqno1).named("freq1")},
                                {numbered(2), tally2, Node(freqno2).named("freq2")},
                                {numbered(3), tally3, frequency3}},
                               {.headerRows = 1, .align = Align::Start, .minColumnWidth = 60});
    // The rows take the frequencies themselves as symbol counts, which agrees with the key because
    // pictomultiply is 1.
    const Node pictogram = column({table({{text("Pet").bold(), text("Pictogram").bold()},
                                          {numbered(1), pictogramRow(freqno1, symbolSize)},
                                          {numbered(2), picto2},
                                          {numbered(3), pictogramRow(freqno3, symbolSize).named("pictogram3")}},
                                         {.headerRows = 1, .align = Align::Start}),
                                   pictogramKey(text("{} pet", pictomultiply).named("pictono"), symbolSize)},
                                  8);
    say(text(
        "A class counted its students' pets. Complete the tally chart and the pictogram: each + counts up by one, then "
        "starts again at 1."));
    sayBeside(column({tallies, pictogram}, 16));
    ask(text("Tally for Dogs: press its +."), Node{})
        .boxIn(tally2)
        .equals(freqno2)
        .blankWhen(neverBlank)
        .showsWords()
        .onOneLine();
    ask(text("Rabbits' tally, from the pictogram."), Node{})
        .boxIn(tally3)
        .equals(freqno3)
        .blankWhen(neverBlank)
        .showsWords()
        .onOneLine();
    ask(text("Pictogram row for Dogs: press its +."), Node{})
        .boxIn(picto2)
        .equals(freqno2)
        .blankWhen(neverBlank)
        .showsWords()
        .onOneLine();
    // Kept by reference, because the fraction question below follows through from this part.
    const Part& rabbits =
        ask(text("Frequency of Rabbits, in the table."), Node{}).boxIn(frequency3).equals(freqno3).onOneLine();
    ask(text("Which pet is the most popular? Type its number."), box(digits, 1)).equals(3);
    ask(text("What fraction of the pets are cats?"), fractionBoxes(digits))
        .equalsAnyFraction({freqno1, freqno1 + freqno2 + freqno3})
        // Judged on the student's own frequency of rabbits.
        .followsThrough(rabbits, [this](Part& part, const Entry& own) {
            const double typed = own.integer(0);
            // Written as a negated range test so that NaN fails too, and the upper limit keeps the
            // cast and the sum below within an int.
            if (!(typed >= 0 && typed <= 1e6))
                return false;
            // With 2 cats, 3 dogs and a typed 6 for rabbits, the fraction becomes 2/11.
            part.equalsAnyFraction({freqno1, freqno1 + freqno2 + static_cast<int>(typed)});
            return true;
        });
}

REGISTER_QUESTION(pictograms1);

} // namespace mp
