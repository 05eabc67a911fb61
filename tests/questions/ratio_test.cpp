#include "questions/worked_by_hand.h"

#include <gmock/gmock.h>

namespace mp::test {

TEST(Ratio, SimplifyingWorkedByHand)
{
    expectHandWorked({
        // 3 : 12, 5 : 15, 2 : 3 : 18 with coprime first terms, and 4 : 6 : 120 whose first two share 2.
        {"ratio2",
         {3, 4, 5, 3, 2, 3, 3, 4, 6, 5},
         {"1|4", "1|3", "2|3|18", "2|3|60"},
         {"3 : 12", "Divide all terms by 1", "Divide all terms by 2", "2 : 3 : 60", "1 : 3"}},
        {"ratio3",
         {3, 3, 4, 6, 7, 8},
         {"1|3|4", "1.0|7|8.00"},
         {"3 : 9 : 12", "6 : 42 : 48. ", "Divide all terms by 3", "1 : 7 : 8"}},
        // 7 and 9 share no factor, so both are scaled by 8; then a 9 and 9 are drawn again as 8 and 12.
        {"ratio8",
         {7, 9, 8, 1, 1, 1, 1, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2},
         {"7|9", "1|1|2"},
         {"56 blue balls and 72 red balls", "Divide both terms by 8", "4 : 4 : 8", "Divide all terms by 4"}},
        // No circle at all: the counts 0, 4 and 12 are divided by the factor of the two that are not 0.
        {"ratio8",
         {9, 9, 6, 8, 12, 6, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
         {"2|3", "0|1|3"},
         {"8 blue balls and 12 red balls", "Divide both terms by 4", "0 : 4 : 12", "0 : 1 : 3"}},
    });
}

TEST(Ratio, SimplifyingTakesOnlyWholeTermsAndItsOwnBlanks)
{
    // 3 : 12 wants 1 : 4 exactly: a multiple, a cut decimal or one box alone is wrong, and all empty is blank.
    const std::vector<int> draws{3, 4, 5, 3, 2, 3, 3, 4, 6, 5};
    EXPECT_EQ(marksFor("ratio2", draws, {"2|8", "1.9|3", "|3|18", ""}), "XXX-");
    // One empty box leaves a recipe blank; a wrong term crosses it.
    EXPECT_EQ(marksFor("ratio3", {3, 3, 4, 6, 7, 8}, {"1||4", "2|6|8"}), "-X");
    // Blue before red in the simplest form; the squares' ratio needs every box, and not all zeros.
    EXPECT_EQ(marksFor("ratio8", {8, 12, 7, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {"3|2", "|1|3"}), "XX");
    EXPECT_EQ(marksFor("ratio8", {8, 12, 7, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {"4|6", "0|0|0"}), "XX");
}

} // namespace mp::test
