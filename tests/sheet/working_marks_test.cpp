/*
 * Lays out two pieces of written working and checks both their flat text and the runs that would
 * be drawn.
 */
#include "sheet/calculator_keys.h"
#include "sheet/even_metrics.h"
#include "sheet/marked_digit.h"
#include "sheet/text.h"

#include <gtest/gtest.h>

namespace mp {
namespace {

const EvenMetrics metrics;

} // namespace

TEST(WorkingMarks, CalculatorKeysWrapWithinTheWidth)
{
    std::vector<Node> keys;
    for (const char* key : {"√", "(", "(", "9", "+", "4", ")", "÷", "(", "8", "×", "8", ")", ")", "="})
        keys.push_back(key);
    const Node row = calculatorKeys(keys);
    EXPECT_TRUE(row.flat().starts_with("[√] [(] [(] [9]")) << row.flat();
    const Block narrow = row.layout({metrics, 300});
    const Block wide = row.layout({metrics, 2000});
    EXPECT_LE(narrow.width, 300);
    // At 300 the fifteen keys need more than one line, so the block has to be clearly taller than
    // the wide one. One run for each key shows that wrapping neither drops nor splits a key.
    EXPECT_GT(narrow.height, 1.5 * wide.height);
    EXPECT_EQ(narrow.runs.size(), keys.size());
}

TEST(WorkingMarks, OnlyTheMarkedDigitStandsOut)
{
    const Node number = withMarkedDigit("45.678912", 5);
    EXPECT_EQ(number.flat(), "45.67*8*912");
    const Block block = number.layout({metrics, 1000});
    int marked = 0;
    for (const mp::Run& run : block.runs)
        if (run.ink == Ink::Accent) {
            EXPECT_EQ(run.text, "8");
            EXPECT_TRUE(run.font.bold);
            ++marked;
        }
    // Without this count the loop would also pass on a block that has no accented run at all.
    EXPECT_EQ(marked, 1);
}

} // namespace mp
