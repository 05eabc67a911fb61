#include "sheet/coordinate_grid.h"
#include "sheet/even_metrics.h"
#include "sheet/figure.h"
#include "sheet/label_rules.h"
#include "sheet/text.h"
#include "sweep/sweep.h"

#include <gmock/gmock.h>

namespace mp {
namespace {

// A question of one part whose figure is the block that a test draws.
class Drawn : public QuestionClip
{
public:
    explicit Drawn(std::function<void(Block&)> draw) : draw(std::move(draw)) {}

private:
    void setupquestion() override
    {
        ask(text("What is 3 + 4?"), digitsAndPoint).equals(7).figure(Node::group({}, [draw = draw](const Setting&) {
            Block block{200, 100};
            draw(block);
            return block;
        }));
    }
    std::function<void(Block&)> draw;
};

// The faults of the layout that hold one of the phrases.
std::vector<std::string> faultsSaying(std::function<void(Block&)> draw, std::vector<std::string> phrases)
{
    const QuestionSource source = [&] {
        RandomSource random(1);
        auto question = std::make_unique<Drawn>(draw);
        question->setUp("drawn", random);
        return question;
    };
    std::vector<std::string> found;
    for (const std::string& fault : layoutFaults(source, EvenMetrics()))
        if (std::ranges::any_of(phrases,
                                [&](const std::string& phrase) { return fault.find(phrase) != std::string::npos; }))
            found.push_back(fault);
    return found;
}

std::vector<std::string> clearanceFaults(std::function<void(Block&)> draw)
{
    return faultsSaying(std::move(draw), {"nearer than a text of a figure keeps", "nearer than a figure's texts keep"});
}

void line(Block& block, Point from, Point to, Role role = Role::Mark)
{
    block.addLine({from, to}, markPen);
    block.shapes.back().obstacle = true;
    block.shapes.back().role = role;
}

// A text of 14-pixel figures with its baseline at y = 50, its ink from y = 39.78 to 50.98, and its box round it.
void text14(Block& block, double x, const std::string& characters, std::uint32_t piece)
{
    block.runs.push_back({{x, 50}, 10.0 * static_cast<double>(characters.size()), characters, {14}, Ink::Text, piece});
    block.labels.push_back({x, 39, 10.0 * static_cast<double>(characters.size()), 12});
}

// The gap between the ink of the text and a line that is not its own axis or tick, the least of all.
double leastGapToALine(const Block& block, const Run& run, const Block::AxisNumber* number)
{
    double least = 1e9;
    for (const Shape& shape : block.shapes)
        if (shape.obstacle && !(number && isAxisThrough(shape, number->tick)))
            for (std::size_t i = 1; i < shape.points.size(); ++i)
                least = std::min(least, gapToStroke(inkOf(run), shape.points[i - 1], shape.points[i]) - shape.reach());
    return least;
}

const Run& runOf(const Block& block, const std::string& characters)
{
    const auto run = std::ranges::find(block.runs, characters, &Run::text);
    EXPECT_NE(run, block.runs.end()) << characters;
    return *run;
}

} // namespace

// The sweep holds every text of a figure three pixels clear of the lines and of the other texts round it, in the
// open and the marked question: a label, a number moved off its home and a title with the tail of a q alike. Two and
// a half pixels is a near miss, which it reports; a number at its home, or by its own axis and tick, it passes.
TEST(TextClearance, TheSweepHoldsEveryTextOfAFigureClearOfTheInkRoundIt)
{
    const std::pair<std::function<void(Block&)>, const char*> cases[] = {
        // The label's ink ends at x = 80; the pen of the line reaches 0.65 either side of x = 83.15.
        {[](Block& block) {
             text14(block, 60, "AB", 1);
             line(block, {83.15, 0}, {83.15, 100});
         },
         "runs 2.5 pixels from \"AB\""},
        {[](Block& block) {
             text14(block, 60, "AB", 1);
             line(block, {83.8, 0}, {83.8, 100});
         },
         nullptr},
        // A number moved aside from its tick at x = 65, beside a line through the tick.
        {[](Block& block) {
             text14(block, 70, "4", 1);
             block.axisNumbers.push_back({{65, 30}, {0, 1}, {70, 39, 10, 12}, false, true});
             line(block, {20, 30}, {120, 30}, Role::Axis);
             line(block, {67.85, 0}, {67.85, 100});
         },
         "runs 1.5 pixels from \"4\""},
        // The same number at its home, centred on its tick, which may stand nearer a line, and the same number moved,
        // by its own axis and tick.
        {[](Block& block) {
             text14(block, 70, "4", 1);
             block.axisNumbers.push_back({{75, 30}, {0, 1}, {70, 39, 10, 12}});
             line(block, {20, 30}, {120, 30}, Role::Axis);
             line(block, {82, 0}, {82, 100});
         },
         nullptr},
        {[](Block& block) {
             text14(block, 70, "4", 1);
             block.axisNumbers.push_back({{75, 38}, {0, 1}, {70, 39, 10, 12}, false, true});
             line(block, {20, 38}, {120, 38}, Role::Axis);
             line(block, {75, 35}, {75, 38.5}, Role::Axis);
         },
         nullptr},
        // The same, by a line drawn along its axis, as the edge of a region on the axis is: the axis's own ink.
        {[](Block& block) {
             text14(block, 70, "4", 1);
             block.axisNumbers.push_back({{75, 38}, {0, 1}, {70, 39, 10, 12}, false, true});
             line(block, {20, 38}, {120, 38}, Role::Axis);
             line(block, {40, 38}, {100, 38});
         },
         nullptr},
        // A title's q hangs 3.1 pixels below its baseline at y = 36, to y = 39.08: 0.7 above the ink of the number.
        {[](Block& block) {
             block.runs.push_back({{40, 36}, 90, "Frequency", {14}, Ink::Text, 2});
             block.labels.push_back({40, 25, 90, 12});
             text14(block, 60, "6", 1);
         },
         "\"Frequency\" stands 0.7 pixels from \"6\""},
    };
    for (const auto& [draw, fault] : cases) {
        const std::vector<std::string> faults = clearanceFaults(draw);
        if (fault) {
            EXPECT_THAT(faults, testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr(fault))));
        } else {
            EXPECT_THAT(faults, testing::IsEmpty());
        }
    }
}

// Where a line runs through an axis number's home, the number moves by the least that keeps its figures the clearance
// from it, and still faces its tick; the y-axis's title keeps it from the top number below it, tail and all.
TEST(TextClearance, ANumberMovedForALineAndATitleKeepTheClearance)
{
    CoordinateGrid grid({-2, 6, 1, 1}, {-2, 6, 1, 1, 0, {}, text("Frequency")}, 30);
    Chart chart(grid);
    // Through the tick of x = 4 and the place of its number, and likewise along y = 3.
    chart.polyline({{4, -2}, {4, 6}});
    chart.polyline({{-2, 3}, {6, 3}});
    const Block block = Node(chart).layout({EvenMetrics(), 800});
    // The 4 of the x-axis and the 3 of the y-axis.
    for (const auto& [number, upright] : {std::pair{"4", false}, std::pair{"3", true}}) {
        const mp::Run* run = nullptr;
        const Block::AxisNumber* axisNumber = nullptr;
        for (const Block::AxisNumber& each : block.axisNumbers)
            for (const mp::Run& candidate : block.runs)
                if (candidate.text == number && (each.way.x != 0) == upright &&
                    each.area.grown(1).contains(inkOf(candidate))) {
                    run = &candidate;
                    axisNumber = &each;
                }
        ASSERT_TRUE(run) << number;
        EXPECT_TRUE(axisNumber->moved) << number;
        EXPECT_FALSE(axisNumber->crowded) << number;
        EXPECT_GE(leastGapToALine(block, *run, axisNumber), 3) << number;
        // It stands aside from its tick by no more than the clearance and a little more.
        const Rect& area = axisNumber->area;
        const double tick = upright ? axisNumber->tick.y : axisNumber->tick.x;
        const double from = upright ? area.y : area.x, to = upright ? area.bottom() : area.right();
        EXPECT_LE(std::max({from - tick, tick - to, 0.0}), 5) << number;
    }
    EXPECT_GE(gapBetween(inkOf(runOf(block, "Frequency")), inkOf(runOf(block, "6"))), 3);
}

// A number is crowded only where no place in its reach keeps the clearance, and the sweep tries every place round its
// tick for one. Here the "4" stands crowded, 1.35 pixels from a line beside it: three pixels aside, still facing its
// tick, it would keep the clearance, which the sweep reports; with a second line on its other side it has no such
// place, and the sweep passes it.
TEST(TextClearance, TheSweepFindsAPlaceThatACrowdedNumberCouldHaveHad)
{
    const auto crowdedFour = [](std::vector<double> lines) {
        return [lines](Block& block) {
            text14(block, 70, "4", 1);
            block.axisNumbers.push_back({{75, 38}, {0, 1}, {70, 39, 10, 12}, false, true, true});
            line(block, {20, 38}, {120, 38}, Role::Axis);
            line(block, {75, 35}, {75, 38.5}, Role::Axis);
            for (const double x : lines)
                line(block, {x, 0}, {x, 100});
        };
    };
    EXPECT_THAT(faultsSaying(crowdedFour({82}), {"is crowded, but"}),
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("the axis number \"4\""))));
    EXPECT_THAT(faultsSaying(crowdedFour({67, 82}), {"is crowded, but"}), testing::IsEmpty());
}

} // namespace mp
