/*
 * Checks the figures and the drawing of the progress charts. One set of results feeds the pie
 * shares, the homework line and the painted wedges, so changing a score there moves the expected
 * values in all three tests.
 */
#include "screen/progress_charts.h"
#include "support/results.h"
#include "support/user.h"

namespace mp {
namespace {

// Probability holds 34 marks, 32 of them in tier F. These earn 7 green marks and 4 amber ones.
const Results& probabilityResults()
{
    // A score above the skill's marks counts as full marks, so green is 6 + 1 = 7; the repeated
    // probability3 counts once, so amber is 3 + 1 = 4.
    static const Results results = test::resultsOf({{"probability9", 6}, // of 7
                                                    {"probability1", 5}, // of 1
                                                    {"probability5", 3}, // of 4
                                                    {"probability3", 1}, // of 2
                                                    {"probability3", 1},
                                                    {"probability6", 1}, // of 3
                                                    {"probability2", notAttempted}});
    return results;
}

} // namespace

TEST(Progress, PiesShareOutTheMarksOfTheTier)
{
    // The shares are where red ends and where amber ends: 1 - 11/32 = 0.65625 and 1 - 7/32 =
    // 0.78125.
    EXPECT_EQ(pieShares("Probability", probabilityResults(), "F", 0), PieShares(0.65625, 0.78125));
    EXPECT_EQ(pieShares("Probability", probabilityResults(), "I", 0), PieShares(0.67647, 0.79412));
    EXPECT_EQ(pieShares("Algebra", probabilityResults(), "H", 1), PieShares(1, 1));
    EXPECT_EQ(pieShares("Probability", probabilityResults(), "0", 0), std::nullopt);
}

TEST(Progress, HomeworkCountsEachKnownSkillOnce)
{
    // The repeat and the unknown key are skipped, leaving 3 of 4. An unattempted skill earns
    // nothing but its marks still count in the full record.
    EXPECT_EQ(lastAccessLine("1 May", probabilityResults(), {"probability5", "probability5", "gone"},
                             {"probability5", "probability2", "probability3"}),
              "Last accessed: 1 May, Last homework: 3/4, Full homework record: 4/8");
    EXPECT_EQ(lastAccessLine({}, {}, {}, {}), "Last accessed: Unknown, Last homework: 0/0, Full homework record: 0/0");
}

TEST(Progress, WedgesRunClockwiseFromThreeOClockAndAnEmptyPieIsNotGreen)
{
    ui::Clock clock;
    ui::Canvas canvas(clock);
    test::User user(canvas);
    auto* charts = new ProgressCharts(canvas.root(), 200);
    const ui::Item* pie = user.find("Probability");
    // Offsets run from the pie's centre, 48 below the top of its item.
    const auto colourAt = [&](double right, double down) {
        return canvas.picture().pixelColor(pie->mapToScene(pie->width() / 2 + right, 48 + down).toPoint());
    };
    EXPECT_EQ(colourAt(30, -20), ui::theme::colour(Ink::Desk));

    charts->setuppiecharts(probabilityResults(), "F", 0);
    user.screenshot("progress-charts");
    // Red ends at about 236 degrees and amber at 281; the three points lie at about 34, 258 and
    // 348.
    EXPECT_EQ(colourAt(30, 20), ui::theme::colour(Ink::Red));
    EXPECT_EQ(colourAt(-8, -38), ui::theme::colour(Ink::Amber));
    EXPECT_EQ(colourAt(38, -8), ui::theme::colour(Ink::Green));

    // A wedge of 11 degrees is too thin for its sign, which stands beside it, outside the rim.
    user.find<TopicPie>("Probability")->setShares(PieShares(0.97, 0.97));
    EXPECT_EQ(colourAt(49, -5), ui::theme::colour(Ink::Green));
}

} // namespace mp
