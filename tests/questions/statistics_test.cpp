#include "questions/registry.h"
#include "questions/statistics/boxplot3.h"
#include "questions/statistics/histogram2.h"
#include "questions/worked_by_hand.h"
#include "sheet/chart_reading.h"
#include "sheet/coordinate_grid.h"

#include <gmock/gmock.h>
#include <set>

namespace mp::test {
namespace {

struct TenPixelsACharacter : Metrics {
    double width(std::string_view text, const Font&) const override { return 10.0 * text.size(); }
} const metrics;

template <class Question>
std::unique_ptr<QuestionClip> drawn(const char* key, std::vector<int> draws)
{
    RandomSource random(1, std::move(draws));
    auto question = createQuestion(key, random);
    EXPECT_NE(dynamic_cast<Question*>(question.get()), nullptr);
    return question;
}

} // namespace

// Draws: the four bar heights, in steps of 0.1 of frequency density.
TEST(Statistics, HistogramsWorkedByHand)
{
    expectHandWorked({
        // Each bar holds its density times 50: 0.3 x 50 = 15, and a full bar 1 x 50 = 50.
        {"histogram2",
         {3, 10, 1, 6},
         {"100"},
         {"0.3 x 50 + 1 x 50 + 0.1 x 50 + 0.6 x 50", "15 + 50 + 5 + 30 = 100", "Total frequency = 100"}},
        {"histogram2", {1, 1, 1, 1}, {"20"}, {"5 + 5 + 5 + 5 = 20"}},
        {"histogram2", {10, 10, 10, 10}, {"200"}, {"50 + 50 + 50 + 50 = 200"}},
    });
    EXPECT_EQ(marksFor("histogram2", {3, 10, 1, 6}, {"99"}), "X");
    EXPECT_EQ(marksFor("histogram2", {3, 10, 1, 6}, {""}), "-");
}

TEST(Statistics, TheHistogramsBarsReadBackOffItsAxes)
{
    const auto question = drawn<histogram2>("histogram2", {3, 10, 1, 6});
    const auto& q = dynamic_cast<const histogram2&>(*question);
    const auto bars = barsOf(q.histogram().layout({metrics, 800}));
    ASSERT_EQ(bars.size(), 4);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(bars[i].first.x, 50 * i, 0.01);
        EXPECT_NEAR(bars[i].second.x, 50 * (i + 1), 0.01);
        EXPECT_NEAR(bars[i].second.y, q.bar[i] / 10.0, 0.001);
    }
}

// Draws: the scale's step, then five step counts drawn twice or more: the first draw is always made again, and a
// box plot that would run past the scale's last mark, nine divisions on, too.
TEST(Statistics, BoxPlotsWorkedByHand)
{
    expectHandWorked({
        // The lowest value is on the first mark, 2.
        {"boxplot3",
         {2, 1, 2, 2, 2, 2, 0, 1, 1, 1, 1},
         {"8", "4"},
         {"Each division of the scale is worth 2.", "Highest = 10", "Lowest = 2", "Range = 10 - 2 = 8",
          "Upper quartile = 8", "Lower quartile = 4", "Interquartile range = 8 - 4 = 4"}},
        // Nine divisions are drawn again; eight reach the last mark, 63.
        {"boxplot3",
         {7, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 2, 2, 2},
         {"49", "28"},
         {"Highest = 63", "Lowest = 14", "Range = 63 - 14 = 49", "Interquartile range = 49 - 21 = 28"}},
        {"boxplot3", {9, 0, 1, 1, 1, 1, 0, 2, 1, 2, 1}, {"54", "27.0"}, {"Range = 63 - 9 = 54", "54 - 27 = 27"}},
    });
    // A cut number is not the same value, but a unit after it is only trailing characters.
    EXPECT_EQ(marksFor("boxplot3", {2, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1}, {"8.9", "4 minutes"}), "XT");
    EXPECT_EQ(marksFor("boxplot3", {2, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1}, {"", "about 4"}), "-X");
}

TEST(Statistics, TheBoxPlotReadsBackOffItsScale)
{
    const auto question = drawn<boxplot3>("boxplot3", {7, 0, 1, 1, 1, 1, 1, 1, 2, 1, 2});
    const auto& q = dynamic_cast<const boxplot3&>(*question);
    const Block plot = q.boxplot().layout({metrics, 800});
    const AxisReading scale = readAxis(plot, true);
    std::set<long> read;
    for (const Shape& shape : plot.shapes)
        if (shape.within && shape.fill == Ink::None)
            for (const Point point : shape.points)
                read.insert(std::lround(scale.value(point.x) * 100));
    const auto [lowest, lower, median, upper, highest] = q.summary();
    EXPECT_THAT(read, testing::ElementsAre(100 * lowest, 100 * lower, 100 * median, 100 * upper, 100 * highest));
}

} // namespace mp::test
