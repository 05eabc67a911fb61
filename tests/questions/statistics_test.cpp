#include "questions/registry.h"
#include "questions/statistics/barcharts1.h"
#include "questions/statistics/boxplot3.h"
#include "questions/statistics/cumulative2.h"
#include "questions/statistics/frequencypolygon2.h"
#include "questions/statistics/histogram2.h"
#include "questions/statistics/histogram3.h"
#include "questions/statistics/scatter1.h"
#include "questions/statistics/scatter3.h"
#include "questions/worked_by_hand.h"
#include "sheet/chart_reading.h"
#include "sheet/coordinate_grid.h"
#include "sheet/even_metrics.h"
#include "worked/worked_solution_steps.h"

#include <gmock/gmock.h>
#include <set>

namespace mp::test {
namespace {

const EvenMetrics metrics;

template <class Question>
std::unique_ptr<QuestionClip> drawn(const char* key, std::vector<int> draws)
{
    RandomSource random(1, std::move(draws));
    auto question = createQuestion(key, random);
    EXPECT_NE(dynamic_cast<Question*>(question.get()), nullptr);
    return question;
}

// Set up from the draws and marked with those entries ("3|4" fills two inputs; "" leaves a part as it is).
std::unique_ptr<QuestionClip> markedWith(const char* key, std::vector<int> draws,
                                         const std::vector<std::string>& entries)
{
    RandomSource random(1, std::move(draws));
    auto question = createQuestion(key, random);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].empty()) {
            std::vector<std::string> values;
            for (std::size_t from = 0, bar; from <= entries[i].size(); from = bar + 1) {
                bar = std::min(entries[i].find('|', from), entries[i].size());
                values.push_back(entries[i].substr(from, bar - from));
            }
            question->parts().at(i).enter(values);
        }
    question->markitbuttonpress();
    return question;
}

// What a cross on that part shows after marking those entries.
std::string shownFor(const char* key, std::vector<int> draws, const std::vector<std::string>& entries, std::size_t part)
{
    return markedWith(key, std::move(draws), entries)->parts().at(part).correction();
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

// Draws: four frequencies, then four class widths in tens (the first always 1). A density is rounded to 1 decimal
// place with an exact half going up, on the question and its page alike.
TEST(Statistics, FrequencyDensitiesWorkedByHand)
{
    expectHandWorked({
        // Classes 0, 10, 50, 70, 90: 10 ÷ 40 = 0.25, 13 ÷ 20 = 0.65 and 25 ÷ 20 = 1.25 go up.
        {"histogram1",
         {17, 10, 13, 25, 1, 4, 2, 2},
         {"1.7", "0.3", "0.7", "1.3"},
         {"The following grouped frequency table shows the percentages scored by 65 students in an English test. A "
          "histogram is to be drawn from this data:",
          "10 < P ≤ 50", "17 ÷ 10 = 1.7 to 1dp", "10 ÷ 40 = 0.3 to 1dp", "13 ÷ 20 = 0.7 to 1dp",
          "25 ÷ 20 = 1.3 to 1dp"}},
        // 14 ÷ 40 = 0.35, 17 ÷ 20 = 0.85 and 29 ÷ 20 = 1.45 lie on halves too; 20 ÷ 10 is whole.
        {"histogram1",
         {20, 14, 17, 29, 1, 4, 2, 2},
         {"2.0", "0.4", "0.9", "1.5"},
         {"20 ÷ 10 = 2 to 1dp", "14 ÷ 40 = 0.4 to 1dp", "17 ÷ 20 = 0.9 to 1dp", "29 ÷ 20 = 1.5 to 1dp"}},
    });
    const std::vector<int> halves{20, 14, 17, 29, 1, 4, 2, 2};
    EXPECT_EQ(marksFor("histogram1", halves, {"2", "0.35", "", "1.45"}), "TX-X");
    EXPECT_EQ(shownFor("histogram1", halves, {"1", "1", "1", "1"}, 0), "2");
    EXPECT_EQ(shownFor("histogram1", halves, {"1", "1", "1", "1"}, 1), "0.4");
}

// Draws: four frequency densities, then four class widths in tens (the first always 1). Above 40 count the tens of
// class 3 past 40, then all of class 4.
TEST(Statistics, HistogramReadingsWorkedByHand)
{
    const std::vector<int> fromForty{6, 8, 4, 6, 1, 3, 4, 2};   // 0, 10, 40, 80, 100
    const std::vector<int> fromThirty{3, 10, 2, 7, 1, 2, 3, 1}; // 0, 10, 30, 60, 70
    expectHandWorked({
        {"histogram3",
         fromForty,
         {"60", "280"},
         {"6 x 10 = 60",
          "The bar from 40 to 80 lies wholly past 40: it is 40 wide and 4 high. The last bar, from 80 to 100, is 20 "
          "wide and 6 high.",
          "40 x 4 + 20 x 6 = 280"}},
        {"histogram3",
         fromThirty,
         {"30 people", "110"},
         {"3 x 10 = 30",
          "The line cuts the bar from 30 to 60: only its part from 40 to 60, 20 wide, lies past 40. That part is 2 "
          "high. The last bar, from 60 to 70, is 10 wide and 7 high.",
          "20 x 2 + 10 x 7 = 110"}},
    });
    EXPECT_EQ(marksFor("histogram3", fromThirty, {"", "110"}), "-T");
    EXPECT_EQ(marksFor("histogram3", fromThirty, {"about 30", "110.5"}), "XX");

    const auto question = drawn<histogram3>("histogram3", fromThirty);
    const auto& q = dynamic_cast<const histogram3&>(*question);
    const auto bars = barsOf(Node(q.histogram()).layout({metrics, 800}));
    const double edges[] = {0, 10, 30, 60, 70};
    const double densities[] = {3, 10, 2, 7};
    ASSERT_EQ(bars.size(), 4);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(bars[k].first.x, edges[k], 0.01);
        EXPECT_NEAR(bars[k].second.x, edges[k + 1], 0.01);
        EXPECT_NEAR(bars[k].second.y, densities[k], 0.001);
    }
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
        {"boxplot3",
         {9, 0, 1, 1, 1, 1, 0, 2, 1, 2, 1},
         {"54", "27.0"},
         {"Range = 63 - 9 = 54", "Interquartile range = 54 - 27 = 27"}},
    });
    // A cut number is not the same value, but a unit after it is only trailing characters.
    EXPECT_EQ(marksFor("boxplot3", {2, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1}, {"8.9", "4 minutes"}), "XT");
    EXPECT_EQ(marksFor("boxplot3", {2, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1}, {"", "about 4"}), "-X");
}

// Draws: seven values from rising ranges, so already in order; a second seven for the second list.
TEST(Statistics, QuartilesOfSevenValuesWorkedByHand)
{
    const std::vector<int> seven{3, 6, 8, 11, 16, 22, 25};
    std::vector<int> two = seven;
    two.insert(two.end(), {1, 5, 7, 9, 14, 19, 23});
    expectHandWorked({
        {"boxplot1",
         seven,
         {"3", "6", "11", "22", "25"},
         {"3, 6, 8, 11, 16, 22, 25", "(7 + 1) ÷ 4 = 2", "6 is the 2nd in the list and is the lower quartile.",
          "(7 + 1) ÷ 2 = 4", "11 is the 4th in the list and is the median.", "3 × (7 + 1) ÷ 4 = 6",
          "22 is the 6th in the list and is the upper quartile."}},
        // The only tie: the two smallest are both 5.
        {"boxplot1",
         {5, 5, 7, 9, 14, 19, 23},
         {"5", "5", "9", "19", "23"},
         {"5, 5, 7, 9, 14, 19, 23", "5 is the 2nd in the list and is the lower quartile."}},
        {"boxplot2",
         two,
         {"16", "14.0"},
         {"Upper quartile = 22", "Lower quartile = 6", "Interquartile range = 22 - 6 = 16",
          "Interquartile range = 19 - 5 = 14"}},
    });
    // A cut number is another value, but a word after it is only trailing characters.
    EXPECT_EQ(marksFor("boxplot1", seven, {"3 goals", "", "11.9", "twenty-two", "25"}), "T-XXT");
    EXPECT_EQ(marksFor("boxplot2", two, {"", ""}), "--");
    EXPECT_EQ(marksFor("boxplot2", two, {".", "14.5"}), "XX");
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

// Draws: the trend (1 rising, 2 falling), its step, then the ten points' scatter. Point 6 is always the outlier.
TEST(Statistics, ScatterOutliersWorkedByHand)
{
    const std::vector<int> rising{1, 12, 0, 3, -4, 10, -10, 7, 0, 1, -2, 5};
    const std::vector<int> falling{2, 10, -10, 0, 0, 0, 0, 10, 0, 0, 0, 0};
    expectHandWorked({
        // Point 6 stands at 10 + 2 x 6 = 22°C, 25 drinks above the rising trend.
        {"scatter3",
         rising,
         {"6"},
         {"Look at the pattern of the points as a whole. Here they go up from left to right, close to a straight line: "
          "the dashed line.",
          "An outlier is a point that lies well away from that pattern. Only one point is far above the line.",
          "The outlier is the point at 22°C."}},
        {"scatter3",
         falling,
         {"6"},
         {"Look at the pattern of the points as a whole. Here they go down from left to right, close to a straight "
          "line: the dashed line.",
          "An outlier is a point that lies well away from that pattern. Only one point is far below the line."}},
    });
    // No choice is blank; any other point is crossed, and the cross rings the right point apart from the chosen one.
    EXPECT_EQ(marksFor("scatter3", rising, {""}), "-");
    EXPECT_EQ(marksFor("scatter3", rising, {"5"}), "X");
    RandomSource random(1, rising);
    const auto question = createQuestion("scatter3", random);
    question->parts()[0].enter({"5"});
    question->markitbuttonpress();
    const auto& input = *question->inputs().at(0);
    EXPECT_EQ(input.value, "5");
    EXPECT_EQ(input.revealed, "6");
    EXPECT_TRUE(input.locked);
}

// Rising: 110 - (160 - 12k + scatter) / 2 drinks, and 25 more at point 6. Falling: 110 - (10k + scatter) / 2, and
// 25 fewer at point 6.
TEST(Statistics, ThePointsToClickStandOnTheirValues)
{
    const auto question = drawn<scatter3>("scatter3", {1, 12, 0, 3, -4, 10, -10, 7, 0, 1, -2, 5});
    const auto& q = dynamic_cast<const scatter3&>(*question);
    const Block chart = q.pointsToClick().layout({metrics, 800});
    ASSERT_EQ(chart.controls.size(), 10);
    const ChartReading reading = readChart(chart);
    const double expected[] = {36, 40.5, 50, 49, 65, 87.5, 72, 77.5, 85, 87.5};
    for (int number = 1; number <= 10; ++number) {
        const Slot& slot = chart.controls[number - 1];
        EXPECT_EQ(slot.name, "sdplot" + std::to_string(number));
        EXPECT_GE(std::min(slot.area.width, slot.area.height), clickTarget);
        EXPECT_NEAR(reading.value(slot.area.centre()).x, 10 + 2 * number, 0.01) << number;
        EXPECT_NEAR(reading.value(slot.area.centre()).y, expected[number - 1], 0.01) << number;
    }
}

// Draws as for the outliers. Height = 179 + (80 - depth) / 5 cm, at a weight of 4 + k / 2 stone, the depth being
// 160 - k x step + scatter when rising and k x step + scatter when falling, 50 less or more at point 6.
TEST(Statistics, ScatterReadingsWorkedByHand)
{
    const std::vector<int> rising{1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; // 179 cm at 8 stone
    const std::vector<int> falling{2, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    expectHandWorked({
        {"scatter1", rising, {"176"}, {}},
        {"scatter1", rising, {"194.9"}, {}},
        // Falling: 195 - 2k cm, so the line 211 - 4w cm gives 179 cm at 8 stone; point 6 is 173 cm, off the line.
        {"scatter1", falling, {"169"}, {}},
        {"scatter1", falling, {"181.9"}, {}},
        {"scatter2",
         rising,
         {"1", "1"},
         {"Positive correlation: as one value goes up, so does the other. The points rise from left to right.",
          "Positive correlation", "Here the points rise from left to right, close to a straight line.",
          "Only the blue line runs through the middle of the points.", "The blue line"}},
        {"scatter2", falling, {"2", "2"}, {"Negative correlation", "The red line"}},
    });
    // The bands are open, and apply to the whole decimal: nothing is cut to an integer.
    EXPECT_EQ(marksFor("scatter1", rising, {"175.9"}), "T");
    EXPECT_EQ(marksFor("scatter1", rising, {"175"}), "X");
    EXPECT_EQ(marksFor("scatter1", rising, {"195"}), "X");
    EXPECT_EQ(marksFor("scatter1", falling, {"168"}), "X");
    EXPECT_EQ(marksFor("scatter1", falling, {"182"}), "X");
    EXPECT_EQ(marksFor("scatter1", falling, {"-170"}), "X");
    EXPECT_EQ(marksFor("scatter1", falling, {"."}), "X");
    EXPECT_EQ(marksFor("scatter1", falling, {""}), "-");
    // No cross opens the page of the reading, but it is the question's own. Falling: 195 - 2k cm, so the line
    // 211 - 4w cm gives 179 cm at 8 stone; point 6 is 173 cm, off the line.
    RandomSource random(1, falling);
    const auto question = createQuestion("scatter1", random);
    const auto page = WorkedSolutionSteps::runanswersetup(335, *question);
    ASSERT_TRUE(page);
    std::string shown;
    for (const NamedText& each : page->texts())
        shown += each.text + '\n';
    for (const char* line : {"Go up from 8 stone", "the line is at about 179 cm", "About 179 cm tall"})
        EXPECT_THAT(shown, testing::HasSubstr(line));
    // None is never right, and each part is blank on its own.
    EXPECT_EQ(marksFor("scatter2", rising, {"3", ""}), "X-");
    EXPECT_EQ(marksFor("scatter2", falling, {"", "1"}), "-X");
}

TEST(Statistics, TheScatterPointsReadBackOffTheirAxes)
{
    const auto question = drawn<scatter1>("scatter1", {1, 12, 0, 3, -4, 10, -10, 7, 0, 1, -2, 5});
    const auto& q = dynamic_cast<const scatter1&>(*question);
    const std::vector<Point> points = crossesOf(Node(q.weightsAndHeights()).layout({metrics, 800}));
    ASSERT_EQ(points.size(), 10);
    // Rising: 179 + (12k - 80 - scatter) / 5 cm, and 10 cm more at point 6.
    const double scatter[] = {0, 3, -4, 10, -10, 7, 0, 1, -2, 5};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_NEAR(points[k - 1].x, 4 + k / 2.0, 0.01) << k;
        EXPECT_NEAR(points[k - 1].y, 179 + (12 * k - 80 - scatter[k - 1]) / 5 + (k == 6 ? 10 : 0), 0.01) << k;
    }
}

// Draws: the four bar heights, from 0 to 10 students. Heights 3, 5, 7, 5 make 20, of whom 13 did not choose grapes.
TEST(Statistics, BarChartFractionsFollowTheStudentsTotal)
{
    const std::vector<int> heights{3, 5, 7, 5};
    struct Case {
        std::vector<std::string> entries;
        std::string marks;
        std::string shown; // by the fraction's cross
    };
    const Case cases[] = {
        {{"20", "13|20"}, "TT", ""},        {{"20", "26|40"}, "TT", ""},
        {{"", "13|20"}, "-T", ""},          // no total: the true fraction is right
        {{"24", "17|24"}, "XT", ""},        // 24 - 7 over 24 follows the student's total
        {{"24", "13|20"}, "XT", ""},        // and the true fraction stays right
        {{"24", "1|2"}, "XX", "(17)/(24)"}, // the cross shows the fraction that follows, unreduced
        {{"2", "1|2"}, "XX", "(13)/(20)"},  // a total below the grapes' 7 gives no fraction: the true one stands
        {{"0", "13|0"}, "XX", "(13)/(20)"}, {{"20", "13|"}, "TX", "(13)/(20)"}, // half a fraction is wrong, not blank
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.entries));
        EXPECT_EQ(marksFor("barcharts1", heights, each.entries), each.marks);
        EXPECT_EQ(shownFor("barcharts1", heights, each.entries, 1), each.shown);
    }
    EXPECT_EQ(marksFor("barcharts1", {10, 1, 1, 10}, {"22", "21|22"}), "TT");
}

TEST(Statistics, TheBarChartsBarsReadBackOffItsScale)
{
    const auto question = drawn<barcharts1>("barcharts1", {3, 10, 1, 6});
    const auto& q = dynamic_cast<const barcharts1&>(*question);
    const auto bars = barsOf(Node(q.barChart()).layout({metrics, 800}));
    ASSERT_EQ(bars.size(), 4);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(bars[i].first.y, 0, 0.001);
        EXPECT_NEAR(bars[i].second.y, q.bar[i], 0.001);
    }
}

// Draws: the frequencies of cats, dogs and rabbits, all drawn again until they differ and rabbits are the most.
// Parts: the dogs' and rabbits' tallies and the dogs' pictogram (counters), the rabbits' frequency, the most popular
// pet's number, and the cats' share of all.
TEST(Statistics, PictogramsWorkedByHand)
{
    // 3, 3 tie, and then 6 dogs outnumber 5 rabbits: both are drawn again.
    const std::vector<int> draws{3, 3, 5, 2, 6, 5, 3, 2, 5};
    expectHandWorked({
        {"pictograms1", draws, {"2", "5", "2", "5", "3", "3|10"}, {}},
        {"pictograms1", draws, {"2", "5", "2", "5", "03", "6|20"}, {}},
    });
    // Untouched counters stand at 1, never blank, and every frequency is at least 2.
    EXPECT_EQ(marksFor("pictograms1", draws, {}), "XXX---");
    // Six rabbits typed: the cats are 3 of 3 + 2 + 6.
    EXPECT_EQ(marksFor("pictograms1", draws, {"2", "5", "2", "6", "1", "3|11"}), "TTTXXT");
    EXPECT_EQ(shownFor("pictograms1", draws, {"2", "5", "2", "6", "1", "1|2"}, 5), "(3)/(11)");
    EXPECT_EQ(shownFor("pictograms1", draws, {"2", "5", "2", "", "", "1|2"}, 5), "(3)/(10)");

    // Marking locks the counters, so the picture cannot be changed to disagree with its mark.
    RandomSource random(1, draws);
    const auto question = createQuestion("pictograms1", random);
    const auto tally = question->parts()[0].inputs().at(0);
    for (int press = 0; press < 14; ++press)
        tally->enter(tally->another(tally->value));
    EXPECT_EQ(tally->value, "15");
    tally->enter(tally->another(tally->value));
    EXPECT_EQ(tally->value, "1");
    tally->enter("2");
    question->markitbuttonpress();
    tally->enter("3");
    EXPECT_TRUE(tally->locked);
    EXPECT_EQ(tally->value, "2");
    EXPECT_EQ(question->parts()[0].mark, Mark::Tick);
}

// Draws: the frequencies of beef, lamb and duck, drawn again until they differ and their total divides 360 into a
// whole number of degrees for each person. Parts: the lamb's angle, the duck's frequency, the beef's angle, the lamb's
// frequency.
TEST(Statistics, PieChartsWorkedByHand)
{
    expectHandWorked({
        // 29 + 16 + 15 = 60 people, 6 degrees each.
        {"piecharts1",
         {29, 16, 15},
         {"96", "15", "174", "16"},
         {"Sheila stood in a busy high street and asked 60 people which meat they preferred to eat. Below is a table "
          "of her results:",
          "There are 60 people represented in the diagram. The diagram is made up of 360 degrees. This means each "
          "person represents 360 ÷ 60 = 6 degrees.",
          "Beef", "Lamb", "Duck", "The angle represented by beef is 29 x 6 = 174 degrees.",
          "90 ÷ 6 = 15, so 15 people chose duck.",
          "We can deduce that the number of people who chose lamb is 60 - 29 - 15 = 16.",
          "The angle represented by lamb is 16 x 6 = 96 degrees."}},
        // 5, 5 tie and are drawn again; 50 + 40 + 30 = 120 people, 3 degrees each.
        {"piecharts1",
         {5, 5, 20, 50, 40, 30},
         {"120.", "30.0", "150", "40"},
         {"There are 120 people represented in the diagram. The diagram is made up of 360 degrees. This means each "
          "person represents 360 ÷ 120 = 3 degrees."}},
        {"piecharts2",
         {1, 40, 1},
         {"1", "40"},
         {"What was the most liked topping? Type the key number.", "80 people liked Cheese and Tomato.",
          "The most liked topping is represented by the largest section on the pie chart (the sector with the largest "
          "angle).",
          "Cheese and Tomato is the most liked topping.",
          "Cheese and Tomato represents half of all people. Since Ham and Pineapple represents one quarter of all "
          "people.",
          "80 ÷ 2 = 40"}},
        {"piecharts2",
         {2, 31, 2},
         {"3", "31.0"},
         {"What was the least liked topping? Type the key number.", "124 people were involved in the survey.",
          "Pepperoni is the least liked topping.", "Ham and Pineapple represents one quarter of all people.",
          "124 ÷ 4 = 31"}},
    });
    EXPECT_EQ(marksFor("piecharts1", {29, 16, 15}, {"96.5", "", "9.6.1", "16"}), "X-XT");
    // The key cannot be typed as the topping's name, so the cross shows the number with it.
    EXPECT_EQ(shownFor("piecharts2", {1, 40, 1}, {"2", "41"}, 0), "1 (Cheese and Tomato)");
    EXPECT_EQ(shownFor("piecharts2", {2, 40, 1}, {"1", "41"}, 0), "3 (Pepperoni)");
    EXPECT_EQ(marksFor("piecharts2", {1, 40, 1}, {"10", ""}), "X-");
}

// Draws: the lowest bound and the four class widths in thousands, the first three frequencies, then 0 for 15
// buildings or 1 for 20. Quartiles stand at (N + 1) ÷ 4 and 3(N + 1) ÷ 4, read within their class; the cross shows
// the quartiles and the count with their fractions dropped, as the pages work them.
TEST(Statistics, CumulativeFrequencyWorkedByHand)
{
    // 3000, 6000, 9000, 11000, 15000 with 4, 4, 3, 4: the 4th building is the top of class 1, the 12th a quarter
    // into class 4, 12000; 9000 is a bound, below which stand 8.
    const std::vector<int> onBounds{3, 3, 3, 2, 4, 4, 4, 3, 0};
    // 4000, 8000, 12000, 14000, 16000 with 5, 5, 3, 2: LQ 4000 + 4/5 of 4000 = 7200, UQ 12000 + 2/3 of 2000 =
    // 13333.33; up to 9000 stand 5 + 1/4 of 5 = 6.25, so 8.75 are taller.
    const std::vector<int> withinClasses{4, 4, 4, 2, 2, 5, 5, 3, 0};
    // 2000 to 10000 in steps of 2000 with 2, 3, 3, 12: the 5.25th is 6000 + 0.25/3 of 2000 = 6166.67 and the
    // 15.75th 8000 + 7.75/12 of 2000 = 9291.67; up to 9000 stand 8 + 6.
    const std::vector<int> twenty{2, 2, 2, 2, 2, 2, 3, 3, 1};
    // 2000, 6000, 10000, 14000, 16000 with 5, 4, 3, 8: the 15.75th is 14000 + 3.75/8 of 2000 = 14937.5, a half that
    // the page drops, so it must not say "="; the 5.25th is 6000 + 0.25/4 of 4000 = 6250, and 9000 stands 5 + 3 up.
    const std::vector<int> halfway{2, 4, 4, 4, 2, 5, 4, 3, 1};
    expectHandWorked({
        {"cumulative1",
         onBounds,
         {"6000|4", "9000|8", "11000|11", "15000|15"},
         {"The following grouped frequency table shows the heights of 15 buildings:", "3000 < P ≤ 6000",
          "3000 < P ≤ 11000", "(6000, 4), (9000, 8), (11000, 11), (15000, 15)"}},
        {"cumulative2",
         onBounds,
         {"6000", "7"},
         {"UQ (12th) = 12000", "LQ (4th) = 6000", "IQR ≈ 12000 - 6000 ≈ 6000", "Buildings 9000cm or less = 8",
          "To be demolished = 15 - 8 = 7"}},
        {"cumulative2",
         withinClasses,
         {"6133.33", "8.75"},
         {"UQ (12th) ≈ 13333", "LQ (4th) = 7200", "IQR ≈ 13333 - 7200 ≈ 6133", "Buildings 9000cm or less ≈ 7",
          "To be demolished = 15 - 7 = 8"}},
        {"cumulative2",
         twenty,
         {"3125", "6"},
         {"UQ (15.75th) ≈ 9291", "LQ (5.25th) ≈ 6166", "IQR ≈ 9291 - 6166 ≈ 3125", "To be demolished = 20 - 14 = 6"}},
        {"cumulative2",
         halfway,
         {"8687.5", "12"},
         {"UQ (15.75th) ≈ 14937", "LQ (5.25th) = 6250", "IQR ≈ 14937 - 6250 ≈ 8687", "Buildings 9000cm or less = 8",
          "To be demolished = 20 - 8 = 12"}},
    });
    // The bands are closed and stand on the exact values: 6000 ± 1000 and 7 ± 1.5; 6133.33 ± 1000 and 8.75 ± 1.5.
    EXPECT_EQ(marksFor("cumulative2", onBounds, {"5000", "5.5"}), "TT");
    EXPECT_EQ(marksFor("cumulative2", onBounds, {"7000", "8.5"}), "TT");
    EXPECT_EQ(marksFor("cumulative2", onBounds, {"4999", "5.4"}), "XX");
    EXPECT_EQ(marksFor("cumulative2", withinClasses, {"5134", "7.25"}), "TT");
    EXPECT_EQ(marksFor("cumulative2", withinClasses, {"5133", "10.3"}), "XX");
    EXPECT_EQ(marksFor("cumulative2", withinClasses, {"4,466", ""}), "X-");
    EXPECT_EQ(shownFor("cumulative2", withinClasses, {"1", "1"}, 0), "6133");
    EXPECT_EQ(shownFor("cumulative2", withinClasses, {"1", "1"}, 1), "8");
    // A point is judged whole: one box empty is wrong, both empty blank; nothing is cut to an integer.
    EXPECT_EQ(marksFor("cumulative1", onBounds, {"6000.5|4", "9000|", "|", "15000|15"}), "XX-T");
}

// All five points, the segments and the guide lines on one scale: each is read back off the drawn axes.
TEST(Statistics, TheCumulativeFrequencyGraphReadsBackOffItsAxes)
{
    const auto question = drawn<cumulative2>("cumulative2", {4, 4, 4, 2, 2, 5, 5, 3, 0});
    const auto& q = dynamic_cast<const cumulative2&>(*question);
    const std::vector<Point> points = crossesOf(Node(q.cfb.graph()).layout({metrics, 800}));
    const Point expected[] = {{4000, 0}, {8000, 5}, {12000, 10}, {14000, 13}, {16000, 15}};
    ASSERT_EQ(points.size(), 5);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1);
        EXPECT_NEAR(points[i].y, expected[i].y, 0.01);
    }
    const auto page = WorkedSolutionSteps::runanswersetup(81, q);
    ASSERT_TRUE(page);
    const Block drawn = page->layout(metrics);
    const ChartReading reading = readChart(drawn);
    std::vector<Point> guided; // where each dashed guide line turns
    for (const Shape& shape : drawn.shapes)
        if (shape.pen.dashed && shape.points.size() == 3)
            guided.push_back(reading.value(shape.points[1]));
    ASSERT_EQ(guided.size(), 2);
    EXPECT_NEAR(guided[0].x, 12000 + 4000 / 3.0, 1);
    EXPECT_NEAR(guided[0].y, 12, 0.01);
    EXPECT_NEAR(guided[1].x, 7200, 1);
    EXPECT_NEAR(guided[1].y, 4, 0.01);
}

// Draws: the lowest bound and four widths in thousands, then three frequencies of each group; the fourth makes 12.
// 3000, 7000, 11000, 14000, 17000 give midpoints 5000, 9000, 12500 and 15500.
TEST(Statistics, FrequencyPolygonsWorkedByHand)
{
    // Oak: 5, 4, 2, 1, a mean of (25000 + 36000 + 25000 + 15500) ÷ 12 = 8458.33; Elm: 2, 3, 4, 3, a mean of 11125.
    const std::vector<int> draws{3, 4, 4, 3, 3, 5, 4, 2, 2, 3, 4};
    expectHandWorked({
        {"frequencypolygon2",
         draws,
         {"8458.33", "2"},
         {"Twelve students of each school raised money for charity. The frequency polygons show how much they raised, "
          "P pounds, in the classes 3000 < P ≤ 7000, 7000 < P ≤ 11000, 11000 < P ≤ 14000 and 14000 < P ≤ 17000."}},
        {"frequencypolygon2", draws, {"8458.330", "2"}, {}},
        {"frequencypolygon",
         {3, 4, 4, 3, 3, 5, 4, 2},
         {"5000|5", "9000|4", "12500|2", "15500|1"},
         {"Class 1: add its two ends and halve the total for the midpoint, where the point is plotted; its frequency "
          "is the "
          "point's height.",
          "3000 + 7000", "(5000, 5)", "11000 + 14000", "(12500, 2)",
          "Plot (5000, 5), (9000, 4), (12500, 2) and "
          "(15500, 1)."}},
    });
    EXPECT_EQ(marksFor("frequencypolygon2", draws, {"8458.3", "1"}), "XX");
    EXPECT_EQ(marksFor("frequencypolygon2", draws, {"8458.333", "2"}), "XT");
    EXPECT_EQ(shownFor("frequencypolygon2", draws, {"1", "2"}, 0), "8458.33");
    // Blank only as a whole: one blank offset when nothing at all is entered, and otherwise an empty part is wrong.
    struct Case {
        const char* key;
        std::vector<std::string> entries;
        std::string marks;
        int total;
    };
    const std::vector<int> table{3, 4, 4, 3, 3, 5, 4, 2};
    const Case cases[] = {
        {"frequencypolygon2", {"", ""}, "--", 2000},
        {"frequencypolygon2", {"8458.33", ""}, "TX", 1},
        {"frequencypolygon2", {"", "2"}, "XT", 1},
        {"frequencypolygon", {"", "", "", ""}, "----", 2000},
        {"frequencypolygon", {"5000|5", "", "", "|4"}, "TXXX", 1},
        {"frequencypolygon", {"5000.5|5", "9000|4.", "", ""}, "XTXX", 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.entries));
        EXPECT_EQ(marksFor(each.key, each.key == std::string("frequencypolygon") ? table : draws, each.entries),
                  each.marks);
        const auto question =
            markedWith(each.key, each.key == std::string("frequencypolygon") ? table : draws, each.entries);
        EXPECT_EQ(question->totalscore, each.total);
    }
}

// Both polygons on one scale, a shared point keeping both marks: Oak 5, 3, 2, 2 and Elm 2, 3, 4, 3 meet at 9000.
TEST(Statistics, TheFrequencyPolygonsReadBackOffTheirAxes)
{
    const auto question = drawn<frequencypolygon2>("frequencypolygon2", {3, 4, 4, 3, 3, 5, 3, 2, 2, 3, 4});
    const auto& q = dynamic_cast<const frequencypolygon2&>(*question);
    const Block chart = Node(q.polygons()).layout({metrics, 800});
    const std::vector<Point> oak = crossesOf(chart, Ink::Accent);
    const std::vector<Point> elm = dotsOf(chart, Ink::Red);
    const double midpoints[] = {5000, 9000, 12500, 15500};
    const double oaks[] = {5, 3, 2, 2};
    const double elms[] = {2, 3, 4, 3};
    ASSERT_EQ(oak.size(), 4);
    ASSERT_EQ(elm.size(), 4);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(oak[k].x, midpoints[k], 1);
        EXPECT_NEAR(oak[k].y, oaks[k], 0.01);
        EXPECT_NEAR(elm[k].x, midpoints[k], 1);
        EXPECT_NEAR(elm[k].y, elms[k], 0.01);
    }
}

} // namespace mp::test
