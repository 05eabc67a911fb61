#include "questions/registry.h"
#include "questions/statistics/histogram2.h"
#include "questions/worked_by_hand.h"
#include "sheet/chart_reading.h"
#include "sheet/coordinate_grid.h"

#include <gmock/gmock.h>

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

} // namespace mp::test
