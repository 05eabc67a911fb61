#include "questions/registry.h"
#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>
#include <ranges>

namespace mp::test {
namespace {

// The total of a question marked with those entries, and whether marking it again gives the same.
int totalFor(const std::string& key, const std::vector<int>& draws,
             const std::vector<std::vector<std::string>>& entries)
{
    RandomSource random(1, draws);
    const auto question = createQuestion(key, random);
    for (std::size_t i = 0; i < entries.size(); ++i)
        question->parts().at(i).enter(entries[i]);
    question->markitbuttonpress();
    const int first = question->totalscore;
    question->markitbuttonpress();
    EXPECT_EQ(question->totalscore, first) << "marking again";
    return first;
}

} // namespace

TEST(ProblemSolving, AnswersWorkedByHand)
{
    expectHandWorked({
        // 9, 27 and 24 share the factor 3.
        {"problemsolving1",
         {9},
         {"3|9|8"},
         {"Will has some sweets. Dave has 3 times as many as Will whilst Debbie has 3 less than Dave. If they have 60 "
          "altogether, what is the ratio between the number of sweets that Will has to the number that Dave has to the "
          "number that Debbie has? Give your answer in its simplest form.",
          "3 : 9 : 8"}},
        // 4, 12 and 9 share none.
        {"problemsolving1",
         {4},
         {"4.0|12|9"},
         {"Will has some sweets. Dave has 3 times as many as Will whilst Debbie has 3 less than Dave. If they have 25 "
          "altogether, what is the ratio between the number of sweets that Will has to the number that Dave has to the "
          "number that Debbie has? Give your answer in its simplest form.",
          "4 : 12 : 9"}},
        // The base of each triangle is (12 - 2) / 2.5 = 4; B is 6 along from A, at C's height; each is 34 high.
        {"problemsolving2",
         {2, 3, 7},
         {"8|37", "204"},
         {"The diagram shows three identical isosceles triangles side by side on a horizontal line. A is the left end "
          "of their base, and B and C are the tops of the second and third triangles.",
          "Not to scale", "If coordinate A is (2, 3) and C (12, 37), what are the coordinates of B?", "(8, 37)"}},
        // C's y joins 1 and 10: 110, not 11 or 20.
        {"problemsolving2",
         {1, 1, 10},
         {"4|110", "327"},
         {"If coordinate A is (1, 1) and C (6, 110), what are the coordinates of B?", "(4, 110)"}},
        {"problemsolving2",
         {5, 5, 2},
         {"20|52", "705"},
         {"If coordinate A is (5, 5) and C (30, 52), what are the coordinates of B?"}},
        // r 5: the area 78.5 gives a radius of 4.9987..., so 16 of them make 79.98, which is 80.0.
        {"problemsolving3",
         {5},
         {"80"},
         {"What is the perimeter of the square if 1 circle has an area of 78.5 square units? Give your answer to 1 "
          "d.p.?",
          "80.0"}},
        {"problemsolving3",
         {2},
         {"32.0"},
         {"What is the perimeter of the square if 1 circle has an area of 12.6 square units? Give your answer to 1 "
          "d.p.?",
          "32.0"}},
        {"problemsolving3",
         {9},
         {"144"},
         {"What is the perimeter of the square if 1 circle has an area of 254.5 square units? Give your answer to 1 "
          "d.p.?",
          "144.0"}},
        // 5, 7, 9, 11. The other 4 children have 150 - 121 = 29 years between them: 7.25, which is 7.3.
        {"problemsolving4",
         {5, 2, 15, 10, 11, 11},
         {"9|7", "7.3"},
         {"Four brothers have the same age gap between each of them. If the youngest is 5 and the eldest is 11, what "
          "are the ages of the 2 brothers in the middle?",
          "In a larger family of 15 children, the average age of all 15 children is 10.",
          "11 of the children are chosen and it is found that they have a mean of 11.",
          "What is the mean of the other 4 children?",
          "What is the mean of the other 4 children? Give your answer to 1 decimal place.", "7, 9", "7.3"}},
        // Redrawn for a mean of 0, for a child of 160 and for more years chosen than there are; 120 / 10 is 12.
        {"problemsolving4",
         {10, 7, 15, 10, 10, 15, 15, 20, 14, 10, 15, 10, 14, 20, 15, 12, 5, 12},
         {"17|24", "12"},
         {"Four brothers have the same age gap between each of them. If the youngest is 10 and the eldest is 31, what "
          "are the ages of the 2 brothers in the middle?",
          "What is the mean of the other 10 children? Give your answer to 1 decimal place.", "17, 24"}},
        // A mean of exactly 1 and one of exactly 40 are ages, and are kept: 5 / 5 and 200 / 5.
        {"problemsolving4",
         {5, 2, 15, 11, 10, 16},
         {"7|9", "1.0"},
         {"In a larger family of 15 children, the average age of all 15 children is 11."}},
        {"problemsolving4",
         {5, 2, 15, 20, 10, 10},
         {"7|9", "40"},
         {"10 of the children are chosen and it is found that they have a mean of 10."}},
        // 3000 + 30 + 0.3; n(5 - 3) = 9 makes n 4.5.
        {"problemsolving5",
         {3, 2, 5, 2, 3},
         {"3|1|-1", "4.5"},
         {"A star is approximately 3030.3 light years from Earth", "3 x 10^[ ] + 3 x 10^[ ] + 3 x 10^[ ]",
          "(x^3)^n × x^9 = (x^5)^n Find n.", "3, -1, 1"}},
        // 8/3, 10/3 and 4/3 have no decimal to type, so a, b and c are drawn again; then 3 x 2 / 3 is 2.
        {"problemsolving5",
         {1, 1, 7, 3, 2, 8, 3, 2, 5, 3, 2, 6, 3, 2},
         {"-1|0|3", "2"},
         {"A star is approximately 1001.1 light years from Earth", "(x^3)^n × x^6 = (x^6)^n Find n.", "3, -1, 0"}},
        // n(8 - 6) = 12.
        {"problemsolving5",
         {5, 3, 8, 2, 2},
         {"2|3|-1", "6"},
         {"A star is approximately 5500.5 light years from Earth", "(x^6)^n × x^12 = (x^8)^n Find n.", "3, -1, 2"}},
    });
}

TEST(ProblemSolving, TheSweetsEarnAMarkForEachRightBox)
{
    // 3 : 9 : 8 is the answer; the unsimplified 9 : 27 : 24 earns nothing.
    EXPECT_EQ(totalFor("problemsolving1", {9}, {{"3", "9", "8"}}), 3);
    EXPECT_EQ(totalFor("problemsolving1", {9}, {{"3", "9", "7"}}), 2);
    EXPECT_EQ(totalFor("problemsolving1", {9}, {{"", "9", ""}}), 1);
    EXPECT_EQ(totalFor("problemsolving1", {9}, {{"9", "27", "24"}}), 0);
    EXPECT_EQ(totalFor("problemsolving1", {9}, {{"3.5", "9.0", "-8"}}), 1);
    EXPECT_EQ(totalFor("problemsolving1", {9}, {{"", "", ""}}), 2000);
    EXPECT_EQ(marksFor("problemsolving1", {9}, {"3|9|7"}), "X");
    // Each box shows whether it earned its mark, under the part's one cross.
    RandomSource random(1, {9});
    const auto question = createQuestion("problemsolving1", random);
    question->parts()[0].enter({"3", "27", "8"});
    question->markitbuttonpress();
    std::string boxes;
    for (const auto& input : question->inputs())
        boxes += "-TX"[static_cast<int>(input->mark)];
    EXPECT_EQ(boxes, "TXT");
    EXPECT_EQ(marksFor("problemsolving1", {9}, {"3|9|8"}), "T");
}

TEST(ProblemSolving, EntriesAreJudgedByValueAndNothingIsCut)
{
    // A filled x with an empty y is judged, and wrong; a decimal of another value is never cut to a whole one.
    EXPECT_EQ(marksFor("problemsolving2", {2, 3, 7}, {"8|", "204.5"}), "XX");
    EXPECT_EQ(marksFor("problemsolving2", {2, 3, 7}, {"8|37.0", ""}), "T-");
    EXPECT_EQ(marksFor("problemsolving2", {2, 3, 7}, {"8|10", "-204"}), "XX");
    EXPECT_EQ(marksFor("problemsolving3", {5}, {"80.0"}), "T");
    EXPECT_EQ(marksFor("problemsolving3", {5}, {"79.98"}), "X");
    EXPECT_EQ(marksFor("problemsolving3", {5}, {""}), "-");
    // The middle ages in either order; the mean is rounded to one place before it is compared.
    for (const char* mean : {"7.25", "7.31", "7.30", "7.349"})
        EXPECT_EQ(marksFor("problemsolving4", {5, 2, 15, 10, 11, 11}, {"7|9", mean}), "TT") << mean;
    for (const char* mean : {"7.2", "7.249", "7.35", "7"})
        EXPECT_EQ(marksFor("problemsolving4", {5, 2, 15, 10, 11, 11}, {"7|9", mean}), "TX") << mean;
    EXPECT_EQ(marksFor("problemsolving4", {5, 2, 15, 10, 11, 11}, {"7|", ""}), "X-");
    EXPECT_EQ(marksFor("problemsolving4", {5, 2, 15, 10, 11, 11}, {"7.5|9", "7.3.1"}), "XX");
    // Every order of the three powers is right, but a power is whole: 3.9 is not cut to 3.
    for (const char* powers : {"3|1|-1", "3|-1|1", "1|3|-1", "1|-1|3", "-1|3|1", "-1|1|3", "3.0|1|-1"})
        EXPECT_EQ(marksFor("problemsolving5", {3, 2, 5, 2, 3}, {powers, "4.50"}), "TT") << powers;
    for (const char* powers : {"3.9|1|-1", "3|1|1", "3|1|", "3|0|-1"})
        EXPECT_EQ(marksFor("problemsolving5", {3, 2, 5, 2, 3}, {powers, "4.49"}), "XX") << powers;
    EXPECT_EQ(marksFor("problemsolving5", {3, 2, 5, 2, 3}, {"||", ""}), "--");
}

} // namespace mp::test
