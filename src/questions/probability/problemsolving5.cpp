#include "maths/exact.h"
#include "questions/question_clip.h"
#include "sheet/powers.h"

#include <cmath>

namespace mp {

// A star's distance split into multiples of powers of ten, and an equation of powers solved for n.
class problemsolving5 : public QuestionClip
{
public:
    int starprob = 0;  // the digit d of every place of the distance
    int starprob2 = 0; // 1, 2 or 3: the middle power of ten is one less
    double starnumber = 0;
    int starprob3 = 0; // a, b and c, from which the three shown powers are made
    int starprob4 = 0;
    int starprob5 = 0;
    int starpower1 = 0; // a - b
    int starpower2 = 0; // a
    int starpower3 = 0; // (a - b) x c

    int middlePower() const { return starprob2 - 1; }
    // The solution of (x^P1)^n × x^P3 = (x^P2)^n: n(P2 - P1) = P3.
    Exact starpoweranswer() const { return Exact(starpower3, starpower2 - starpower1); }

private:
    void setupquestion() override
    {
        starprob = randomInRange({1, 5});
        starprob2 = randomInRange({1, 3});
        const int d = starprob;
        starnumber = 1000.0 * d + d * std::pow(10.0, middlePower()) + d / 10.0;

        // n is typed as a decimal, so it must have one: a third, as (5 - 3) x 2 / 3, is drawn again.
        constexpr Range ranges[] = {{5, 8}, {2, 4}, {2, 3}};
        const std::vector<int> abc = drawEachUntil(randomSource(), ranges, [](std::span<const int> v) {
            return Exact((v[0] - v[1]) * v[2], v[1]).decimal() != "?";
        });
        starprob3 = abc[0];
        starprob4 = abc[1];
        starprob5 = abc[2];
        starpower1 = starprob3 - starprob4;
        starpower2 = starprob3;
        starpower3 = starpower1 * starprob5;

        names = {"psprompt", "psinput", "psans"};
        say(text("A star is approximately {} light years from Earth", starnumber).named("pstext1"));
        std::vector<Node> terms;
        for (const Filter filter : {digitsPointAndMinus, digitsAndMinus, digitsAndMinus})
            terms.push_back(standardForm(d, box(filter, 2)));
        ask(text("Write this distance as the sum of three numbers by filling in each power of 10."),
            maths("{} + {} + {}", terms[0], terms[1], terms[2]).named("pstext2"))
            .equalsInAnyOrder({3, -1, 1.0 * middlePower()});
        ask(row({maths("({}^{})^n × {}^{} = ({}^{})^n", "x", Node(starpower1).named("pstext3"), "x",
                       Node(starpower3).named("pstext4"), "x", Node(starpower2).named("pstext5")),
                 text("Find $n$.")},
                16),
            box(digitsPointAndMinus, 5))
            .onOneLine()
            .equalsExactly(starpoweranswer());
    }
};

REGISTER_QUESTION(problemsolving5);

} // namespace mp
