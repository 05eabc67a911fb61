/*
 * Shades 17 to 77 squares out of a hundred; each square is 1%, so the count is also the answer.
 */
#include "questions/number_b/fdp15.h"

#include "sheet/shaded_parts.h"

namespace mp {

void fdp15::setupquestion()
{
    U2qu7a = randomInRange({17, 77});

    say(centred(hundredSquare(U2qu7a, 350).named("square")));
    askFor(text("What percentage of the large square is shaded?"), U2qu7a, inPercent).onOneLine().page(157);
}

REGISTER_QUESTION(fdp15);

} // namespace mp
