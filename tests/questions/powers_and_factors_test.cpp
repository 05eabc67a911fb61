#include "questions/registry.h"
#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {
namespace {

// 7^0, 42^1, 11^2 and 4^3.
const std::vector fourPowers{7, 42, 11, 4};
// 3^-3 x 3^5, 4^-3 ÷ 4^5, (2^2)^3, 7a^3 x 5a^-3, 24b^5 ÷ 4b^-2 and (4c^-3)^2.
const std::vector sixLaws{3, -3, 5, 4, -3, 5, 2, 2, 3, 7, 5, 3, -3, 6, 4, 5, -2, 4, -3, 2};

// 64^(1/3), 64^(2/3) and 5^-3.
const std::vector cubeOf4{3, 5, -3};

// 470, 0.47, 4.7 x 10^2 and 1.1 x 10^-3, after an exponent of 0 that is drawn again.
const std::vector fortySeven{47, 1, 47, 2, 47, 2, 11, 0, -3};
// (2.3 x 10^5) + (1.5 x 10^4), (2.0 x 10^3) x (3.1 x 10^-2) and (6.0 x 10^1) ÷ (3 x 10^-1).
const std::vector threeSums{23, 15, 5, 20, 31, 0, 2, 3, -2, 20, 3, 1, -1};

// The trees of 84 and 297.
const std::vector eightyFour{1, 1, 1, 1, 2, 2, 2, 2};

// The HCF and LCM of 90 and 12, then of 54, 6 and 8.
const std::vector ninetyAndTwelve{1, 3, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2, 1, 1, 2, 1};

} // namespace

TEST(Indices, PowersAndIndexLawsWorkedByHand)
{
    expectHandWorked({
        {"indices1",
         fourPowers,
         {"1", "42", "121", "64"},
         {"7^0 = 7^1 ÷ 7 = 7 ÷ 7 = 1", "42^1 = 42", "11^2 = 11 x 11", "11 x 11 = 121", "16 x 4 = 64"}},
        {"indices2",
         sixLaws,
         {"3|2", "4|-8", "2|6", "35a|0", "6b|7", "16c|-6"},
         {"Work out the new index: -3 + 5 = 2.", "Work out the new index: -3 - 5 = -8.",
          "Work out the new index: 2 x 3 = 6.", "Work out the new index: 3 + (-3) = 0.",
          "24 ÷ 4 = 6. The powers of b have the same base, so subtract their indices.",
          "Work out the new index: 5 - (-2) = 7.",
          "Work out the new index: -3 + (-3) = -6, which is (-3) x 2, the index times the power.",
          "Any number but 0, to the power 0, is 1, so a^0 = 1.", "35a^0 = 35 × 1 = 35", "35a^0 = 35\n"}},
        // An index of 1 leaves the letter on its own.
        {"indices2",
         {3, -3, 5, 4, -3, 5, 2, 2, 3, 7, 5, 3, -3, 6, 4, 5, 4, 4, -3, 2},
         {"3|2", "4|-8", "2|6", "35a|0", "6b|1", "16c|-6"},
         {"24b^5 ÷ 4b^4", "To the power 1, b stands once, on its own.", "6b^1 = 6b\n", "16c^-6\n"}},
        // A zero index is drawn again on its own in parts 1 and 2, and with its partner in parts 4 to 6.
        {"indices2",
         {5, 0, 8, 2, 2, 0, 0, -1, 4, 3, 4, 2, 2, 9, 0, 1, 0, 2, 3, 3, 9, 8, -8, 4, 2, 0, -5, 7, 0, 6, 2},
         {"5|10", "2|-5", "3|8", "18a|6", "9b|-12", "4c|12"},
         {"2c^6 × 2c^6", "72b^-8 ÷ 8b^4"}},
        {"indices3",
         cubeOf4,
         {"4", "16", "1|125"},
         {"Since 4 x 4 x 4 = 64", "Work out the power: 5^3 = 5 x 5 x 5 = 125."}},
        {"indices3",
         {1, 12, -2},
         {"2", "4", "1|144"},
         {"Since 2 x 2 x 2 = 8", "2^2 = 2 x 2 = 4", "Work out the power: 12^2 = 12 x 12 = 144."}},
        {"indices3",
         {2, 2, -3},
         {"3", "9", "1|8"},
         {"Since 3 x 3 x 3 = 27", "3^2 = 3 x 3 = 9", "Work out the power: 2^3 = 2 x 2 x 2 = 8."}},
        {"indices3", {4, 7, -2}, {"5", "25", "1|49"}, {"Since 5 x 5 x 5 = 125", "5^2 = 5 x 5 = 25"}},
    });
}

// The example of how to type a term is never a part's answer, as 12a was for 2a x 6a.
TEST(Indices, TheExampleTermIsNoAnswer)
{
    for (int seed = 1; seed <= 1000; ++seed) {
        RandomSource random(seed);
        const auto question = createQuestion("indices2", random);
        std::string example;
        for (const NamedText& each : question->texts())
            if (const auto at = each.text.find("such as "); at != std::string::npos)
                example = each.text.substr(at + 8, each.text.find('.', at) - at - 8);
        ASSERT_FALSE(example.empty());
        for (const Part& part : question->parts())
            EXPECT_NE(part.model.front(), example) << "seed " << seed;
    }
}

TEST(Indices, EntriesCompareByValueAndAnEmptyBoxLeavesThePartBlank)
{
    // Trailing characters are passed over, but a number cut to a whole one is not its value.
    EXPECT_EQ(marksFor("indices1", fourPowers, {" 1", "042", "121cm", "64.5"}), "TTTX");
    EXPECT_EQ(marksFor("indices1", fourPowers, {"+1", "x42", "", "0x40"}), "TX-X");
    EXPECT_EQ(marksFor("indices2", sixLaws, {"3|2.9", "4-|-8", "2|", "35.0a|0", "a6|7", "|-6"}), "XT-TX-");
    EXPECT_EQ(marksFor("indices2", sixLaws, {"-|2", ".|-8", "2|06", "35|0", "6b|-7", "16cc|-6"}), "XXTXXX");
    // Part 3 asks for 1 over a whole number, so an equal fraction or a decimal on top is wrong.
    EXPECT_EQ(marksFor("indices3", cubeOf4, {"4.9", "16abc", "2|250"}), "XTX");
    EXPECT_EQ(marksFor("indices3", cubeOf4, {"", "-16", "0.008|"}), "-X-");
    EXPECT_EQ(marksFor("indices3", cubeOf4, {"-", ".", "1.0|125.0"}), "XXT");
}

TEST(StandardForm, ConversionsAndSumsWorkedByHand)
{
    expectHandWorked({
        {"sform1",
         fortySeven,
         {"4.7|2", "4.7|-1", "470", "0.0011"},
         {"470 = 4.7 x 100", "4.7 x 100 = 4.7 x 10^2", "0.47 = 4.7 ÷ 10", "4.7 x (1)/(10)", "1.1 ÷ 1000"}},
        {"sform1",
         {50, 1, 11, 4, 99, -1, 23, 3},
         {"5|2", "1.1|-3", "0.99", "2300"},
         {"500 = 5 x 100", "1000 is 10^3, so 1 over 1000 is 10^-3: a negative index means 1 over the power.",
          "1.1 x (1)/(1000) = 1.1 x 10^-3", "9.9 ÷ 10", "2.3 x 1000"}},
        {"sform2",
         threeSums,
         {"2.45|5", "6.2|1", "2|2"},
         {"(2.3 x 10^5) + (1.5 x 10^4)", "230000 + 15000 = 245000",
          "Put the point after the first digit, to make 2.45. It moved 5 places, so the power of 10 is 10^5.",
          "(2.0 x 10^3) x (3.1 x 10^-2)", "2.0 x 3.1 = 6.2", "10^3 x 10^-2 = 10^(3 + (-2)) = 10^1",
          "(6.0 x 10^1) ÷ (3 x 10^-1)", "6.0 ÷ 3 = 2", "10^1 ÷ 10^-1 = 10^(1 - (-1)) = 10^2"}},
        // A whole first number shows no decimal, and exponents may cancel.
        {"sform2",
         {20, 39, 8, 11, 11, 3, -3, 31, 2, -3, -3},
         {"2.39|8", "1.21|-0", "3.1|0"},
         {"(2 x 10^8) + (3.9 x 10^7)", "200000000 + 39000000 = 239000000", "(1.1 x 10^3) x (1.1 x 10^-3)",
          "(6.2 x 10^-3) ÷ (2 x 10^-3)"}},
    });
}

TEST(StandardForm, BothBoxesAreJudgedOnceEitherIsFilled)
{
    // The exponent compares by value, so one cut to a whole number is not the same.
    EXPECT_EQ(marksFor("sform1", fortySeven, {"4.70|2.0", "47|-2", ".0011", "470.0"}), "TXXX");
    EXPECT_EQ(marksFor("sform1", fortySeven, {"4.7|2.9", "4.7|", "", "0.00110"}), "XX-T");
    EXPECT_EQ(marksFor("sform2", threeSums, {"2.45|5.0", "|1", "2.0|2"}), "TXT");
    EXPECT_EQ(marksFor("sform2", threeSums, {"2.45|5.9", "", "20|1"}), "X-X");
}

TEST(PrimeFactors, FactorTreesWorkedByHand)
{
    expectHandWorked({
        {"factormultiples2",
         eightyFour,
         {"2|42|3|14|2|7", "3|99|3|33|3|11"},
         {"Reduce 84 down to a product of its prime factors, using the factor tree method below:",
          "Therefore 84 can be written as a product of its prime factors, smallest first:", "84 = 2 x 2 x 3 x 7",
          "Write a prime that appears more than once as a power of it.\n2 x 2 = 2^2", "84 = 2^2 x 3 x 7",
          "notice that 3 x 14 = 42, the number it branches from", "297 = 3 x 99",
          "notice that 3 x 33 = 99, the number it branches from", "297 = 3 x 3 x 3 x 11", "3 x 3 x 3 = 3^3",
          "297 = 3^3 x 11"}},
        // Two trees of 84 are drawn again.
        {"factormultiples2",
         {1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1},
         {"3|66|3|22|2|11", "2|63|3|21|3|7"},
         {"198 = 2 x 3 x 3 x 11", "198 = 2 x 3^2 x 11", "126 = 2 x 3 x 3 x 7", "126 = 2 x 3^2 x 7"}},
    });
}

TEST(PrimeFactors, EveryBranchMustEndInAPrime)
{
    // The primes may come in any order, so long as each split multiplies out to the factor above it.
    EXPECT_EQ(marksFor("factormultiples2", eightyFour, {"7|12|2|6|2|3", "11|27|3|9|3|3"}), "TT");
    EXPECT_EQ(marksFor("factormultiples2", eightyFour, {"2.0|42|3|14|2|7.0", "3x|99|3|33|3|11"}), "TT");
    // 1 and 84 multiply out, but neither 1 nor 84 is prime; nor is a negative, a decimal or a composite leaf.
    EXPECT_EQ(marksFor("factormultiples2", eightyFour, {"1|84|1|84|1|84", "-3|-99|3|33|3|11"}), "XX");
    EXPECT_EQ(marksFor("factormultiples2", eightyFour, {"2|42|6|7|7|1", "1.5|198|3|66|3|22"}), "XX");
    EXPECT_EQ(marksFor("factormultiples2", eightyFour, {"2|42|3|14|2|", "4|1|1|1|1|1"}), "-X");
}

TEST(PrimeFactors, HcfAndLcmWorkedByHand)
{
    expectHandWorked({
        {"factormultiples3",
         ninetyAndTwelve,
         {"6", "180", "2", "216"},
         {"Calculate the highest common factor (HCF) and the lowest common multiple (LCM) of 90 and 12:",
          "Calculate the highest common factor (HCF) and the lowest common multiple (LCM) of 54, 6 and 8:",
          "90 = 2 x 3 x 3 x 5", "12 = 2 x 2 x 3", "2 x 3 = 6", "6 x 2 x 3 x 5 = 180", "54 = 2 x 3 x 3 x 3",
          "8 = 2 x 2 x 2", "HCF = 2", "2 appears most often in 8: 3 times.", "3 appears most often in 54: 3 times.",
          "2 x 2 x 2 x 3 x 3 x 3 = 216"}},
        // Numbers that share no prime.
        {"factormultiples3",
         {2, 2, 2, 2, 2, 1, 2, 1, 2, 2, 2, 2, 2, 1, 2, 2},
         {"1", "1296", "1", "2160"},
         {"Calculate the highest common factor (HCF) and the lowest common multiple (LCM) of 81 and 16:",
          "Calculate the highest common factor (HCF) and the lowest common multiple (LCM) of 135, 9 and 16:",
          "No prime appears in every list, so the only factor they share is 1.",
          "1 x 2 x 2 x 2 x 2 x 3 x 3 x 3 x 3 = 1296", "5 appears most often in 135: once.",
          "2 x 2 x 2 x 2 x 3 x 3 x 3 x 5 = 2160"}},
        // Equal numbers, and a triple in which the first and last are the same.
        {"factormultiples3",
         {2, 3, 2, 3, 1, 1, 1, 1, 2, 3, 2, 3, 1, 1, 1, 1},
         {"36", "36", "6", "36"},
         {"Calculate the highest common factor (HCF) and the lowest common multiple (LCM) of 36 and 36:",
          "2 x 2 x 3 x 3 = 36", "The two lists are the same, so no prime is left over: the LCM is the HCF itself.",
          "Calculate the highest common factor (HCF) and the lowest common multiple (LCM) of 36, 6 and 36:",
          "2 appears most often in 36: 2 times."}},
        // 90, 9 and 36 each have 3 twice.
        {"factormultiples3",
         {2, 3, 2, 3, 1, 1, 1, 1, 2, 3, 2, 3, 2, 1, 1, 2},
         {"36", "36", "9", "180"},
         {"Calculate the highest common factor (HCF) and the lowest common multiple (LCM) of 90, 9 and 36:",
          "3 appears 2 times in each of 90, 9 and 36, and no more often in any list.",
          "5 appears most often in 90: once."}},
    });
}

TEST(PrimeFactors, HcfAndLcmReadEachBoxOnItsOwn)
{
    EXPECT_EQ(marksFor("factormultiples3", ninetyAndTwelve, {"6.0", "180.", "", "216x"}), "TT-T");
    EXPECT_EQ(marksFor("factormultiples3", ninetyAndTwelve, {"-", ".", "2.5", "-216"}), "XXXX");
}

TEST(ProductRule, EachSelectionWorkedByHand)
{
    expectHandWorked({
        {"productrule",
         {4, 3, 5, 1, 2},
         {"144", "2652"},
         {"A customer picks, one after another: 3 different pre-washes and 2 different main washes.",
          "2 different pre-washes left", "4 x 3 x 2 x 3 x 2", "Altogether there are 144 ways to pick",
          "She gives 1 to each of her 2 friends."},
         // Two friends take two cards: 52 for the first and 51 for the second, and no more.
         {{273, 2, "52 cards are available at the start"},
          {273, 2, "51 cards are left having given 1 to a friend"},
          {273, 3, "52 x 51"},
          {273, answerStep, "Altogether there are 2652 ways to give out the cards"}}},
        {"productrule",
         {6, 6, 3, 2, 5},
         {"3600", "311875200"},
         {"6 x 5 x 6 x 5 x 4", "48 cards are left having given 4 to friends", "52 x 51 x 50 x 49 x 48",
          "Altogether there are 311875200 ways to give out the cards"}},
        {"productrule",
         {3, 6, 6, 3, 3},
         {"900", "132600"},
         {"2 different main washes and 2 different coats of polish.", "5 different coats of polish left",
          "6 x 5 x 6 x 5"}},
        // The last main wash, and the last pre-wash, are one, not "1 different".
        {"productrule",
         {3, 3, 3, 4, 4},
         {"108", "6497400"},
         {"3 x 3 x 2 x 1 x 3 x 2", "52 x 51 x 50 x 49"},
         {{272, 2, "3 different pre-washes left"},
          {272, 2, "3 different main washes left"},
          {272, 2, "2 different main washes left"},
          {272, 2, "1 main wash left"},
          {272, 2, "2 different coats of polish left"},
          {272, 3, "3 x 3 x 2 x 1 x 3 x 2"},
          {272, answerStep, "Altogether there are 108 ways to pick"}}},
        {"productrule",
         {3, 3, 3, 1, 2},
         {"36", "2652"},
         {},
         {{272, 2, "2 different pre-washes left"}, {272, 2, "1 pre-wash left"}, {272, 3, "3 x 2 x 1 x 3 x 2"}}},
    });
}

TEST(ProductRule, AnEntryCutToAWholeNumberIsNotTheCount)
{
    EXPECT_EQ(marksFor("productrule", {4, 3, 5, 1, 2}, {"144.5", "2652.0"}), "XT");
    EXPECT_EQ(marksFor("productrule", {4, 3, 5, 1, 2}, {".144", ""}), "X-");
    EXPECT_EQ(marksFor("productrule", {4, 3, 5, 1, 2}, {"", "-"}), "-X");
}

} // namespace mp::test
