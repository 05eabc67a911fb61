/*
 * Draws two courses and lengths, works out the gap between their starting points with vectors, and
 * accepts an entry within a fixed distance of it.
 */
#include "maths/reading.h"
#include "maths/rounding.h"
#include "questions/geometry_a/bearing.h"
#include "questions/question_clip.h"

namespace mp {

// The distance between the starts of two journeys that end together, by scale drawing.
class bearings2 : public QuestionClip
{
    void setupquestion() override
    {
        // The courses differ by at least 30 degrees, as 350 and 20 do, so the buoys are at least
        // about 155m apart and an entry of 0 is never within the tolerance.
        const int U3fqu4d = randomInRange({20, 99});
        const int U3fqu4e = randomInRange({3, 9});
        const int U3fqu4f = randomInRange({271, 350});
        const int U3fqu4g = randomInRange({3, 9});
        // Both ships end at one point, so the gap between the starts is the length of the
        // difference of the journeys. Bearings 30 and 300 with lengths 3 and 4 are at right
        // angles, which gives 500.
        const double apart = 100 * length(alongBearing(U3fqu4d) * U3fqu4e - alongBearing(U3fqu4f) * U3fqu4g);
        constexpr int tolerance = 50;

        names = {.box = "ansbox", .shown = "ans"};
        say(column({text("A ship leaves from buoy A on a bearing of {} degrees travelling for {}m.",
                         bearingText(U3fqu4d), 100 * U3fqu4e)
                        .named("question1"),
                    text("Another ship leaves from buoy B on a bearing of {} degrees travelling for {}m and meets the "
                         "first ship.",
                         bearingText(U3fqu4f), 100 * U3fqu4g)
                        .named("question2")},
                   14));
        ask(text("How far apart are buoys A and B, in metres?"), text("{} m", box(anyCharacter, 7)))
            .hint(text("Make a scale drawing, with 1cm for 100m. Your answer may be up to {}m out.", tolerance))
            .equalsRounded(apart, 2)
            .accepts([=](const Entry& entry) {
                // A calculator gives more digits than a reading takes, and the last of them do not matter here.
                const double typed = leadingNumber(entry.text().substr(0, 12));
                // The limit itself counts as right: for 500, both 450 and 550 pass.
                return withoutNoise(std::abs(typed - apart)) <= tolerance;
            })
            .refuses({fixedText(apart + tolerance + 1, 0)});
        say(bearingReminder());
    }
};

REGISTER_QUESTION(bearings2);

} // namespace mp
