/*
 * Turns a Measure into a part with one answer box, checked and shown to 2 decimal places, either
 * alone or as one of a pair.
 */
#include "questions/geometry_a/two_places_question.h"

namespace mp {

// The part is returned so that askSideBySide() can still add a figure to it.
Part& TwoPlacesQuestion::askMeasure(Node prompt, const Measure& measure)
{
    return ask(std::move(prompt), text("{} = {}{}", measure.unknown, box(measure.box, measure.filter, 7), measure.unit))
        .hint(text("Give your answer to 2 decimal places."))
        .equalsRounded(measure.value, 2)
        .shows(Node(fixedText(measure.value, 2)).named(measure.shown))
        .page(measure.page);
}

void TwoPlacesQuestion::askAlone(const Measure& measure)
{
    // The prompt and the figure are said here, so the part below gets an empty prompt.
    say(column({measure.prompt, centred(measure.figure)}, 16));
    askMeasure({}, measure);
}

void TwoPlacesQuestion::askSideBySide(const Measure& left, const Measure& right)
{
    sayInColumns(2);
    for (const Measure* measure : {&left, &right})
        askMeasure(measure->prompt, *measure).figure(levelWith(measure->figure, {left.figure, right.figure}));
}

} // namespace mp
