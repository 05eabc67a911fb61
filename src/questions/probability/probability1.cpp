/*
 * Asks for the scale word that fits the probability of blue, when red is given in quarters. The
 * same word number, counted from 1, sets the right option and the text shown.
 */
#include "questions/probability/probability1.h"

namespace mp {

const std::array<const char*, 5> probability1::words{"Impossible", "Unlikely", "Even", "Likely", "Certain"};

void probability1::setupquestion()
{
    totalnob = randomInRange({2, 6});
    // Red at 1, 2 or 3 quarters makes blue word 4, 3 or 2: Likely, Even or Unlikely.
    totalno2b = randomInRange({1, 3});

    std::vector<Node> options;
    for (const char* word : words)
        options.push_back(text(word));
    const Choice choice = Choice("wordselection", options).optionsNamed("word");
    ask(text("In a bag of only red and blue balls, there are {} red balls. The probability of getting a red is {}. "
             "Click on the word below that best describes the probability of getting a blue.",
             totalnob * totalno2b, frac(totalno2b, 4))
            .named("probtext"),
        choice)
        .isOption(blueWord())
        .keepsOptionHidden()
        .showsWords(text(words[blueWord() - 1]).named("probaans1"))
        .page(249);
}

REGISTER_QUESTION(probability1);

} // namespace mp
