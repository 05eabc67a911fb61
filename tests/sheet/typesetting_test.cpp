#include "sheet/even_metrics.h"
#include "sheet/notation.h"
#include "sheet/text.h"

#include <gtest/gtest.h>

namespace mp {
namespace {

const EvenMetrics metrics;

// The runs as they are drawn: <italic>, ^raised, and | where a line breaks.
std::string drawn(const Node& node, double width = 1000)
{
    const Block block = node.layout({metrics, width});
    std::string shown;
    double x = -1;
    for (const Run& run : block.runs) {
        shown += x < 0 ? "" : run.at.x < x - 1 ? "|" : run.at.x > x + 5 ? " " : "";
        shown += run.font.size < Font().size ? "^" : "";
        shown += run.font.variable ? "<" + run.text + ">" : run.text;
        x = run.at.x + run.width;
    }
    return shown;
}

} // namespace

TEST(Typesetting, TellsTimesFromVariablesAndMinusFromHyphens)
{
    EXPECT_EQ(drawn(maths("{} x {} + x = 2x", 3, -4)), "3 × −4 + <x> = 2<x>");
    EXPECT_EQ(drawn(maths("x 2, ½ x 4 x π x 3 x Radius")), "× 2, ½ × 4 × <π> × 3 × Radius");
    EXPECT_EQ(drawn(maths("cos x - 12cm^2")), "cos <x> − 12cm^2");
    EXPECT_EQ(drawn(text("a 3-digit number, $n$, at -5C")), "a 3-digit number, <n>, at −5C");
    EXPECT_EQ(drawn(maths("sin^-1(a)")), "sin^−1(<a>)");
    // A dollar sign is money, where a bare one opens algebra.
    EXPECT_EQ(drawn(text("\\$2.50 for $x$")), "$2.50 for <x>");
    EXPECT_EQ(text("\\$2.50 for $x$").flat(), "$2.50 for x");
}

TEST(Typesetting, WritesARatioOfAnAngleInDegreesWithItsSign)
{
    EXPECT_EQ(drawn(trigRatio("sin", 31)), "sin 31°");
    EXPECT_EQ(drawn(maths("{} x 7", trigRatio("cos", 70))), "cos 70° × 7");
    // An angle named by a letter or by its corners has no degree sign.
    EXPECT_EQ(drawn(trigRatio("tan", "x")), "tan <x>");
    EXPECT_EQ(drawn(trigRatio("tan", text("AGE"))), "tan AGE");
}

TEST(Typesetting, ProseWrapsAtWordsAndWorkingBeforeEquals)
{
    EXPECT_EQ(drawn(text("1 + 2 = 3 + 0"), 100), "1 + 2 = 3|+ 0");
    EXPECT_EQ(drawn(maths("1 + 2 = 3 + 0"), 100), "1 + 2|= 3 + 0");
    EXPECT_EQ(drawn(text("a {} b", text("one two three four")), 100), "a|one two|three four|b");
}

TEST(Typesetting, KeepsPairsUnitsAndAnswerRowsWhole)
{
    EXPECT_EQ(drawn(text("the points (2, 12) and (4, 40)."), 145), "the points|(2, 12) and|(4, 40).");
    EXPECT_EQ(drawn(text("it is 12 cm long"), 100), "it is|12 cm long");
    // A name never stands alone above its equals sign, even where the row is wider than the line.
    EXPECT_EQ(drawn(maths("D = (2, 3)"), 40), "<D> = (2, 3)");
    EXPECT_EQ(drawn(maths("y = 12 + 345"), 60), "<y> = 12|+ 345");
    // Only a pair of single tokens is held together.
    EXPECT_EQ(drawn(text("(for example, a cat)"), 130), "(for example,|a cat)");
}

// An equation in prose goes to the next line whole; a sum with no equality in it, or an equation wider than the
// line, breaks as words do.
TEST(Typesetting, KeepsAnEquationInProseWhole)
{
    EXPECT_EQ(drawn(text("here 10 - 0 = 10. Round"), 150), "here|10 − 0 = 10.|Round");
    EXPECT_EQ(drawn(text("so 4 x 5 = 20 in all"), 120), "so|4 × 5 = 20|in all");
    EXPECT_EQ(drawn(text("add 12 + 345 to it"), 90), "add 12 +|345 to it");
    EXPECT_EQ(drawn(text("1 + 2 = 3 + 0"), 100), "1 + 2 = 3|+ 0");
    EXPECT_EQ(drawn(maths("a 10 - 0 = 10"), 130), "<a> 10 − 0|= 10");
}

TEST(Typesetting, FlattensNestedNotation)
{
    EXPECT_EQ(maths("{} x 4^{}", mixed(1, root(2), 3), 2).flat(), "1 (√(2))/(3) x 4^2");
    EXPECT_THROW(maths("{} + {}", 1), std::invalid_argument);
}

} // namespace mp
