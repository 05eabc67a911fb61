/*
 * Asks for three return bearings, one from each range, through one helper that takes a wording and
 * a bearing and builds the box, the answer and its shown form.
 */
#include "questions/geometry_a/bearings1.h"

namespace mp {

void bearings1::setupquestion()
{
    U3fqu4d = randomInRange({20, 99});
    U3fqu4e = randomInRange({271, 350});
    U3fqu4f = randomInRange({91, 179});

    names = {"question", "ansbox", "ans"};
    const auto askReturn = [this](const char* wording, int bearing) -> Part& {
        // Half a turn reverses a bearing, and the remainder keeps it below 360: 45 gives 225,
        // while 300 gives 480 and so 120. The three ranges give answers from 91 to 359.
        const int back = (bearing + 180) % 360;
        return ask(text(wording, bearingText(bearing)), text("{}°", box(anyCharacter, 3)))
            .onOneLine()
            .equals(back)
            .shows(bearingText(back));
    };
    askReturn("Town A is on a bearing of {} degrees from B. What is the bearing of B from A?", U3fqu4d).page(30);
    askReturn("Amy looks on a bearing of {} degrees to Blake. What is the bearing from Blake to Amy?", U3fqu4e)
        .page(31);
    askReturn("X is on a bearing of {} degrees from Y. What is the bearing from X to Y?", U3fqu4f).page(32);
    say(bearingReminder());
}

REGISTER_QUESTION(bearings1);

} // namespace mp
