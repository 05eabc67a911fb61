#include "questions/question_clip.h"
#include "sheet/ratio_row.h"

#include <numeric>

namespace mp {

// Three people's sweets, related by a multiple and a difference, with their total given: the ratio of the three
// counts in its simplest form, worth a mark for each term.
class problemsolving1 : public QuestionClip
{
public:
    int sweet1 = 0;      // Will's sweets, W
    int sweet2 = 0;      // Dave's, 3 times as many
    int sweet3 = 0;      // Debbie's, 3 fewer than Dave's
    int sweetytotal = 0; // the three together
    int sweetans1 = 0;   // the ratio Will : Dave : Debbie in its simplest form
    int sweetans2 = 0;
    int sweetans3 = 0;

private:
    void getGreatestCommonFactor()
    {
        const int factor = std::gcd(std::gcd(sweet1, sweet2), sweet3);
        sweetans1 = sweet1 / factor;
        sweetans2 = sweet2 / factor;
        sweetans3 = sweet3 / factor;
    }

    void setupquestion() override
    {
        sweet1 = randomInRange({4, 20});
        sweet2 = 3 * sweet1;
        sweet3 = sweet2 - 3;
        sweetytotal = sweet1 + sweet2 + sweet3;
        getGreatestCommonFactor();

        names = {"psprompt", "psinput", "psans"};
        say(text("Will has some sweets. Dave has 3 times as many as Will whilst Debbie has 3 less than Dave. If they "
                 "have {} altogether, what is the ratio between the number of sweets that Will has to the number that "
                 "Dave has to the number that Debbie has? Give your answer in its simplest form.",
                 sweetytotal)
                .named("pstext"));
        std::vector<Node> terms;
        for (int i = 0; i < 3; ++i)
            terms.push_back(box(digitsPointAndMinus, 4));
        // Each name stands over its own box, so that no term can be put in the wrong place.
        ask(ratioRow(terms, {text("Will"), text("Dave"), text("Debbie")}))
            .equalsEachForAMarkEach({1.0 * sweetans1, 1.0 * sweetans2, 1.0 * sweetans3})
            .shows(text("{} : {} : {}", sweetans1, sweetans2, sweetans3))
            .demands("simplest form");
    }
};

REGISTER_QUESTION(problemsolving1);

} // namespace mp
