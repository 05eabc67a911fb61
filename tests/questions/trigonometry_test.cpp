#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test
{

TEST(Trigonometry, AnswersWorkedByHand)
{
    expectHandWorked({
        {"trigonometry1", {12, 30}, {"6", "24.00"}, {"sin(30) x 12 = ?", "? = 24.00 to 2dp"}},
        {"trigonometry1", {10, 45}, {"7.07", "14.14"}},
    });
}

TEST(Trigonometry, WantsTwoDecimalPlaces)
{
    EXPECT_EQ(marksFor("trigonometry1", {10, 45}, {"7.1", "14.142"}), "XX");
}

} // namespace mp::test
