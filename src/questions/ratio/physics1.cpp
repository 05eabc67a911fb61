/*
 * Draws every value first, then asks four parts in a, b, c, d order. Two switches choose the units
 * shown: qu2 for the mass and the distance of parts a and b, qu4 for the time in part d. Answers
 * are always in the unit printed after the box.
 */
#include "questions/question_clip.h"
#include "questions/ratio/physics_formulae.h"

namespace mp {

// Substituting into four formulae of physics, with units to change first in some.
class physics1 : public QuestionClip
{
public:
    static constexpr int g1 = 10; // newtons a kilogram
    int qu2;                      // 1 grams and centimetres, 2 kilograms and metres
    int qu4;                      // 1 seconds, 2 hours
    // m1 is in kilograms and s2 in centimetres, whichever unit is shown.
    int m1, f2, s2, f3, sa3, s4, t4;

private:
    void setupquestion() override
    {
        qu2 = randomInRange({1, 2});
        qu4 = randomInRange({1, 2});
        m1 = randomInRange({1, 300});
        f2 = randomInRange({10, 100});
        s2 = randomInRange({10, 600});
        f3 = randomInRange({10, 1000});
        sa3 = randomInRange({1, 10});
        s4 = randomInRange({1, 300});
        t4 = randomInRange({1, 5});

        names = {"question", "input", "answer"};
        const bool small = qu2 == 1;
        const bool hours = qu4 == 2;
        // Each call makes a new numbered box, so call it once for each part, in order.
        const auto inUnit = [this](const char* unit) { return text("{} {}", box(digitsAndPoint, 8), unit); };
        say(column({text("Use these formulae. Here *w* stands for weight in part a and for work done in part b."),
                    physicsFormulae()},
                   8));
        // With m1 = 25 the question shows 25000g or 25kg, and the answer is 250 both times.
        ask(small ? text("Find w when g = {}N/kg and m = {}g.", g1, m1 * 1000)
                  : text("Find w when g = {}N/kg and m = {}kg.", g1, m1),
            inUnit("N"))
            .equals(g1 * m1);
        // 50N over 120cm, or 1.2m, gives 6000 / 100 = 60.
        ask(small ? text("Find w (work done) when force = {}N and distance = {}cm.", f2, s2)
                  : text("Find w (work done) when force = {}N and distance = {}m.", f2, s2 / 100.0),
            inUnit("J"))
            .equalsExactly(Exact(f2 * s2, 100));
        ask(text("Find p when F = {}N and A = {}sqm. Give your answer to 2 decimal places.", f3, sa3),
            text("{} N/m^2", box(digitsAndPoint, 8)))
            .equalsRounded(Exact(f3, sa3), 2);
        // 20m/s for 3hr gives 20 x 3 x 3600 = 216000; the largest answer, 5400000, fits the box's
        // 8 characters.
        ask(hours ? text("Find the distance when v = {}m/s and t = {}hr.", s4, t4)
                  : text("Find the distance when v = {}m/s and t = {}s.", s4, t4),
            inUnit("m"))
            .equals(s4 * t4 * (hours ? 3600 : 1));
    }
};

REGISTER_QUESTION(physics1);

} // namespace mp
