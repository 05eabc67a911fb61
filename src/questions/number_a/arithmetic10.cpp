/*
 * Draws two numbers for each target, 20 and 100, and asks for what is missing from each, in two
 * wordings.
 */
#include "questions/question_clip.h"

namespace mp {

// Complements to 20 and to 100.
class arithmetic10 : public NumeracyQuestion
{
    void setupquestion() override
    {
        constexpr Range toTwenty{4, 16};
        constexpr Range toHundred{21, 85};
        int complement1, complement2, complement3, complement4;
        // The two questions on one target would be the same sum if their numbers matched, so all
        // four are drawn again. The ranges keep the answers between 4 and 16 and between 15 and
        // 79.
        do {
            complement1 = randomInRange(toTwenty);
            complement2 = randomInRange(toHundred);
            complement3 = randomInRange(toTwenty);
            complement4 = randomInRange(toHundred);
        } while (complement1 == complement3 || complement2 == complement4);

        ask(text("What would you add to {} to make 20?", complement1), digits).equals(20 - complement1);
        ask(text("What would you add to {} to make 100?", complement2), digits).equals(100 - complement2);
        ask(text("What is the complement of {} to 20?", complement3), digits).equals(20 - complement3);
        ask(text("What is the complement of {} to 100?", complement4), digits).equals(100 - complement4);
    }
};

REGISTER_QUESTION(arithmetic10);

} // namespace mp
