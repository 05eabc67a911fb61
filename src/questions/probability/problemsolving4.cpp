#include "maths/exact.h"
#include "questions/question_clip.h"

namespace mp {

// Four brothers with equal age gaps, and the mean age of the children left when some are taken out of a family.
class problemsolving4 : public QuestionClip
{
public:
    int agey = 0;   // the youngest brother's age
    int agegap = 0; // the gap between one brother and the next
    int ageo = 0;   // the eldest's age
    int age1 = 0;   // the two middle ages
    int age2 = 0;
    int avage = 0;          // children in the larger family
    int avagea = 0;         // their mean age
    int avageb = 0;         // children chosen
    int avagec = 0;         // the mean age of those chosen
    double avageanswer = 0; // the mean age of the others, to 1 decimal place

    Exact othersMean() const { return Exact(avage * avagea - avageb * avagec, avage - avageb); }

private:
    void setupquestion() override
    {
        agey = randomInRange({5, 10});
        agegap = randomInRange({2, 7});
        ageo = agey + 3 * agegap;
        age1 = agey + agegap;
        age2 = agey + 2 * agegap;

        // The ages left over must make a child's mean age: from 1 to 40, not 0 and not 160.
        constexpr Range ranges[] = {{15, 25}, {10, 20}, {5, 14}, {10, 20}};
        const std::vector<int> family = drawEachUntil(randomSource(), ranges, [](std::span<const int> v) {
            const int others = v[0] - v[2], ageLeft = v[0] * v[1] - v[2] * v[3];
            return ageLeft >= others && ageLeft <= 40 * others;
        });
        avage = family[0];
        avagea = family[1];
        avageb = family[2];
        avagec = family[3];
        avageanswer = othersMean().rounded(1).value();

        names = {"psprompt", "psinput", "psans"};
        constexpr Filter decimal = digitsAndPoint;
        const Control first = box(decimal, 4);
        ask(text("Four brothers have the same age gap between each of them. If the youngest is {} and the eldest is "
                 "{}, what are the ages of the 2 brothers in the middle?",
                 agey, ageo)
                .named("pstext"),
            row({first, box(decimal, 4)}))
            .equalsInAnyOrder({1.0 * age1, 1.0 * age2});
        say(column(
            {text("In a larger family of {} children, the average age of all {} children is {}.", avage, avage, avagea)
                 .named("pstext2"),
             text("{} of the children are chosen and it is found that they have a mean of {}.", avageb, avagec)
                 .named("pstext3")}));
        ask(row({text("What is the mean of the other {} children?", avage - avageb).named("pstext4"),
                 text("Give your answer to 1 decimal place.")},
                6),
            box(decimal, 5))
            .onOneLine()
            .equalsRoundedInAnyOrder({othersMean()}, 1)
            .shows(othersMean().rounded(1).decimal());
    }
};

REGISTER_QUESTION(problemsolving4);

} // namespace mp
