#include "questions/algebra_a/equations1.h"
#include "questions/number_b/fdp11.h"
#include "sheet/arrange.h"
#include "sheet/cards.h"
#include "sheet/coordinate_grid.h"
#include "sheet/even_metrics.h"
#include "sheet/powers.h"
#include "sweep/sweep.h"

#include <gmock/gmock.h>

namespace mp {
namespace {

// A sound question of one part, spoilt in whatever way a test chooses.
class Spoilt : public QuestionClip
{
public:
    using Spoil = std::function<void(Spoilt&, Part&)>;
    explicit Spoilt(Spoil spoil) : spoil(std::move(spoil)) {}
    using QuestionClip::randomInRange;

private:
    void setupquestion() override { spoil(*this, ask(text("What is 3 + 4?"), digitsAndPoint).equals(7)); }
    Spoil spoil;
};

std::string faultsOf(const Spoilt::Spoil& spoil)
{
    const QuestionSource source = [&] {
        RandomSource random(1);
        random.limitDraws(100);
        auto question = std::make_unique<Spoilt>(spoil);
        question->setUp("spoilt", random);
        return question;
    };
    const auto faults = markingFaults(source);
    return testing::PrintToString(faults.empty() ? layoutFaults(source, EvenMetrics()) : faults);
}

// A figure that draws straight into its block.
Spoilt::Spoil drawnAs(std::function<void(Block&)> draw)
{
    const Node figure = Node::group({}, [=](const Setting&) {
        Block block{100, 100};
        draw(block);
        return block;
    });
    return [=](Spoilt&, Part& part) { part.figure(figure); };
}

} // namespace

TEST(SweepChecks, EachCatchesItsFault)
{
    EXPECT_EQ(faultsOf([](Spoilt&, Part&) {}), "{}");
    // A part that nothing asks for its places asks for them itself.
    EXPECT_EQ(faultsOf([](Spoilt&, Part& part) { part.equalsRounded(7.125, 2); }), "{}");
    // Two pixels between separate texts is enough.
    EXPECT_EQ(faultsOf([](Spoilt&, Part& part) { part.figure(row({"-1", "0"}, 2)); }), "{}");

    const auto accepting = [](EntryTest check) { return [=](Spoilt&, Part& part) { part.accepts(check); }; };
    const auto drawing = [](Node figure) { return [=](Spoilt&, Part& part) { part.figure(figure); }; };
    const std::string longSign = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
    const std::pair<const char*, Spoilt::Spoil> cases[] = {
        {"does not end",
         [](Spoilt& q, Part&) {
             while (q.randomInRange({1, 2}) < 3) {
             }
         }},
        {"earns 0, not 1", [](Spoilt&, Part& part) { part.equals(-7); }}, // the box takes no minus sign
        {"8 is not crossed", accepting([](const Entry& entry) { return entry.number() >= 7; })},
        {"7.7 is not crossed", accepting([](const Entry& entry) { return std::floor(entry.number()) == 7; })},
        {"it ticks 999", accepting([](const Entry& entry) { return !(std::abs(entry.number() - 7) > 0); })},
        {"another total", accepting([calls = 0](const Entry&) mutable { return ++calls == 1; })},
        {"ticked untouched", [](Spoilt&, Part& part) { part.blankWhen(neverBlank).accepts(anyEmpty); }},
        {"shown answer 8", [](Spoilt&, Part& part) { part.shows(8); }},
        {"12.25 x 10^5 is not in standard form", [](Spoilt&, Part& part) { part.shows(standardForm(12.25, 5)); }},
        {"0.7 x 10^1 is not in standard form", [](Spoilt&, Part& part) { part.shows(standardForm(0.7, 1)); }},
        {"noise", [](Spoilt&, Part& part) { part.hint("0.30000000000000004"); }},
        {"demands 2 decimal places, but the screen does not ask for it",
         [](Spoilt&, Part& part) { part.hint("Round it.").equalsRounded(7.125, 2); }},
        {"demands nearest whole number", [](Spoilt&, Part& part) { part.hint("Round it.").equalsRounded(6.5, 0); }},
        {"demands simplest form",
         [](Spoilt&, Part& part) {
             part.hint("Use boxes.").equalsSimplest(Fraction{2, 4});
         }},
        {"page 33 does not fill", [](Spoilt&, Part& part) { part.page(33); }},
        {"cut off", [](Spoilt&, Part& part) { part.equals(123456789012.0); }},
        {"the panel has", drawing(Figure(100, 900).line({{0, 0}, {0, 1}}))},
        {"overlaps", drawing(Figure(100, 100).label({}, "A").label({}, "B"))},
        {") crosses \\\"A", drawing(Figure(100, 100).line({{-1, 0}, {1, 0}}).label({}, "A"))},
        // Text needs a clear gap from the edge of a shaded region and from the text beside it.
        {"the edge of a region from",
         drawing(Figure(100, 100).polygon({{0, -1}, {0, 1}, {1, 1}, {1, -1}}, Ink::Tint, noPen).label({}, "A"))},
        {"1\\\" stands 1.0 pixels from", drawing(row({"-1", "0"}, 1))},
        {"leaves out \\\"4\\\", for the line from (-50, 0) to (50, 0)",
         drawing(Figure(100, 100)
                     .line({{-1, 0}, {1, 0}})
                     .add({}, {},
                          [](Plotter& plotter) {
                              plotter.pin("4", plotter.pixel({0, 0}), {1, 0});
                          }))},
        {"a plotted mark leaves its axes",
         drawing(Figure(100, 100).add({{0, 0}, {1, 1}}, {},
                                      [](Plotter& plotter) {
                                          plotter.plot({{0, 0}, {50, 0}}, plotPen, {0, -10, 40, 10});
                                      }))},
        // A box must show every entry that its part takes, and a part takes what it says it takes.
        {"box box1 is narrower than 7000000000",
         [](Spoilt&, Part& part) { part.equalsAnyOf({7, 7e9}).alsoTakes({"7000000000"}); }},
        {"it does not take 8", [](Spoilt&, Part& part) { part.alsoTakes({"8"}); }},
        // Whatever a control can be pressed into stays on the card, and discs sent to one area stay apart.
        {"with sign at 12345678901234567890123456789012345678901234567890123456789012345678901234567890, the "
         "question leaves its card",
         drawing(cycle("sign", {"1", longSign}).forWorking())},
        {"with every pressed control at here, disc disc1 overlaps disc disc2",
         drawing(discsOver(Figure(200, 100), {{"here", [](Point) { return true; }, {{50, 50}}}}, "disc",
                           {Node(1), Node(2)}, {{120, 50}, {160, 50}}))},
        // As the kit once drew them: a number on a paper patch over a curve, a backing over a point, and fills
        // painted over the squared paper and over an axis.
        {") crosses \\\"2\\\"", drawnAs([](Block& block) {
             block.addLine({{20, 10}, {20, 90}}, plotPen);
             block.shapes.back().obstacle = true;
             block.addRoundedRect({12, 42, 16, 14}, 0, Ink::Paper);
             block.runs.push_back({{14, 54}, 8, "2", {14}});
         })},
        // A line's stroke is as wide as its pen, whether it runs by a number or by a box.
        {"crosses box box1", drawnAs([](Block& block) {
             block.addLine({{10, 41.6}, {90, 41.6}}, plotPen);
             block.shapes.back().obstacle = true;
             block.controls.push_back({.area = {20, 42, 60, 30}, .name = "box1", .box = std::make_shared<Input>()});
         })},
        {") covers the line from", drawnAs([](Block& block) {
             block.addDisc({50, 50}, 4, Ink::Text, {Ink::Text, 1});
             block.shapes.back().obstacle = true;
             block.backings.push_back({40, 40, 24, 16});
         })},
        // As the kit once moved a number from a curve: 34 pixels down from its tick, or slid along to the next one.
        {"stands 34 pixels from its tick", drawnAs([](Block& block) {
             block.axisNumbers.push_back({{50, 50}, {0, 1}, {40, 84, 20, 14}});
         })},
        {"stands nearer the tick at (70, 80) than its own", drawnAs([](Block& block) {
             block.axisNumbers.push_back({{50, 50}, {0, 1}, {60, 56, 12, 14}});
             block.axisNumbers.push_back({{70, 50}, {0, 1}, {64, 56, 12, 14}});
         })},
        // As the kit once placed them: an angle's label pushed out along its bisector, nearer another corner than
        // its arc, and an arrow to a label across a line.
        {"the angle's label at (40, 88) stands 10 pixels from the corner at (50, 110), nearer than its own arc",
         drawnAs([](Block& block) {
             block.shapes.push_back({{{20, 20}, {90, 20}, {50, 80}}, outlinePen, true});
             block.shapes.back().obstacle = true;
             block.angleLabels.push_back({{20, 20}, 20, 0, 63, {40, 58, 16, 12}});
         })},
        {"the angle's label at (44, 52) stands inside the angle at (60, 50), nearer it than its own corner",
         drawnAs([](Block& block) {
             block.shapes.push_back({{{20, 20}, {60, 20}, {40, 70}}, outlinePen, true});
             block.shapes.back().obstacle = true;
             block.angleLabels.push_back({{20, 20}, 20, 0, 68, {44, 22, 8, 8}});
         })},
        {"the arrow to the label at (0, 70) crosses the line from (50, 30) to (50, 130)", drawnAs([](Block& block) {
             block.addLine({{50, 0}, {50, 100}}, outlinePen);
             block.shapes.back().obstacle = true;
             block.pointedLabels.push_back({{80, 50}, {20, 50}, {0, 40, 18, 20}});
         })},
        {"a fill is painted over the squared paper's", drawnAs([](Block& block) {
             block.addLine({{50, 0}, {50, 100}}, gridPen);
             block.shapes.back().role = Role::Rule;
             block.shapes.push_back({{{10, 10}, {90, 10}, {90, 90}}, noPen, true, Ink::Shade});
         })},
        {"a fill is painted over the axis's", drawnAs([](Block& block) {
             block.addLine({{0, 50}, {100, 50}}, markPen);
             block.shapes.back().role = Role::Axis;
             block.shapes.push_back({{{10, 10}, {90, 10}, {90, 90}}, noPen, true, Ink::Tint});
         })},
        {"is only 12 by 12 to click",
         drawing(Node::group({},
                             [](const Setting&) {
                                 Block block{20, 20};
                                 block.controls.push_back({.area = {4, 4, 12, 12}, .name = "dot", .press = [] {}});
                                 return block;
                             }))},
    };
    for (const auto& [fault, spoil] : cases)
        EXPECT_THAT(faultsOf(spoil), testing::HasSubstr(fault));
}

} // namespace mp

namespace mp {

TEST(SweepChecks, FindsRoundedValuesPrintedAfterEquals)
{
    const std::pair<const char*, bool> lines[] = {
        {"43% of 68 = 29.2%", true}, // 29.24
        {"18% of 32 = 5.76%", false},
        {"29.375 ÷ (35)/(60) = 50.36", true}, // the fraction is the divisor: 50.357...
        {"47 ÷ 8 × 5 = 29.375", false},
        {"Speed is 29.375 ÷ (35)/(60) ≈ 50.36 mph", false},
        {"To 2 decimal places, 2 ÷ 3 = 0.67", false},
        {"P(Boy who plays tennis) = 32% - 5.76%  = 26.24%", false},
        {"P(Boy who plays tennis) = 32% - 5.76% = 26.2%", true},
        {"19 out of 100 = (19)/(100) = 19%", false},
        {"0.35 x 100 = 35%", false},
        {"7 ÷ 3 = 2", true},
        {"22 ÷ 7 = 3 r 1", false},
        {"½ x (3 + 5) x 3 = 12", false},
        {"it holds 100 x 100 = 10,000 square centimetres.", false},
        {"1,234 ÷ 10 = 123", true},
        {"π x 3^2 = 28.27", true},
        {"Volume = 56π ÷ 3 = 58.64 to 2dp", false},
        {"√(2) x √(8) = 4", false},
        {"√(50) = 7.07", true},
        // Algebra, and a sum read from part of a line, are not calculations to check.
        {"(x + 2)^2 - 20 - 4 = 0", false},
        {"3x + 1 = 7.5", false},
        {"-1 × 2^2 + b × 2 + 5 = -5", false},
    };
    for (const auto& [line, rounded] : lines)
        EXPECT_EQ(roundedEquals(line).size(), rounded ? 1U : 0U) << line;
}

} // namespace mp

namespace mp {

// A line is as wide as its pen, to a fraction of a pixel: a curve whose middle runs a pixel clear of a number's ink
// still crosses it, and a backing that reaches 0.4 pixels into a line's stroke covers it. A stroke as far clear of
// either passes.
TEST(SweepChecks, CountEveryLineAsItIsPainted)
{
    // The ink of "2" runs from 14 to 22 across and from 44.8 to 56 down; a plotted line reaches 1.1 either side.
    const auto curveBesideTheTwo = [](double clear) {
        return drawnAs([=](Block& block) {
            std::vector<Point> curve;
            for (double y = 10; y <= 90; y += 2)
                curve.push_back({22 + 1.1 + clear + (y - 50) * (y - 50) / 40, y});
            block.addLine(curve, plotPen);
            block.shapes.back().obstacle = true;
            block.runs.push_back({{14, 55}, 8, "2", {14}});
        });
    };
    EXPECT_THAT(faultsOf(curveBesideTheTwo(-0.1)), testing::HasSubstr(") crosses \\\"2\\\""));
    EXPECT_EQ(faultsOf(curveBesideTheTwo(0.1)), "{}");
    // A backing from 40 to 64 across, and a line along its top.
    const auto lineOverTheBacking = [](double into) {
        return drawnAs([=](Block& block) {
            block.addLine({{10, 40 - 1.1 + into}, {90, 40 - 1.1 + into}}, plotPen);
            block.shapes.back().obstacle = true;
            block.backings.push_back({40, 40, 24, 16});
        });
    };
    EXPECT_THAT(faultsOf(lineOverTheBacking(0.4)), testing::HasSubstr(") covers the line from"));
    EXPECT_EQ(faultsOf(lineOverTheBacking(-0.4)), "{}");
}

} // namespace mp

namespace mp {

TEST(SweepChecks, FindsExpressionsThatATextbookWouldNotWrite)
{
    const std::pair<const char*, const char*> lines[] = {
        {"3(1x - 3) = 12", "coefficient 1"},
        {"4 + 1x = 8 - 1x", "coefficient 1"},
        {"f(x) = 1x + 4", "coefficient 1"},
        {"-1x and 9x make 8x", "coefficient 1"},
        {"the rule is 1n^2 + 3n + 2", "coefficient 1"},
        {"1cos(x)", "coefficient 1"},
        {"1√(5) + √(45)", "coefficient 1"},
        {"f(-3) = 1(-3) + 1", "coefficient 1"},
        {"(5y + -5y) = (25 + -9)", "sign before a negative"},
        {"b × 2 + -2", "sign before a negative"},
        {"m = (2 - -6)/(2 - 0) = 4", "sign before a negative"},
        // The minus signs that a page prints, "−", as well as those typed, "-".
        {"4 − −3 = 7", "sign before a negative"},
        {"4 - −3 = 7", "sign before a negative"},
        {"4 −−3 = 7", "sign before a negative"},
        {"2 + −5 = −3", "sign before a negative"},
        {"Since 6 + 2 = 8 and 6 × -2 = -12", "after × or ÷"},
        {"8 x -8 = -64", "after × or ÷"},
        {"12 ÷ -3 = -4", "after × or ÷"},
        {"12 ÷ −3 = −4", "after × or ÷"},
        {"12 ÷-3 = -4", "after × or ÷"},
        {"6 × −2 = −12", "after × or ÷"},
        {"12 ÷ (−3) = −4, and 4 − (−3) = 7", nullptr},
        {"−3 − 4 = −7", nullptr},
        {"2cos(2x) + 0", "\"+ 0\""},
        {"y = 3x + 0", "\"+ 0\""},
        {"x^2 + 0x - 36", "\"+ 0\""},
        {"y = 0x + 5", "\"+ 0\""},
        {"2cos(x) - 0", "\"+ 0\""},
        // Written as a textbook writes them.
        {"3(x - 3) = 12", nullptr},
        {"f(1) = 1 + 4 = 5", nullptr},
        {"21x + 0.1y - x1", nullptr},
        {"y = sin^-1(0.72)", nullptr},
        {"It takes 1s, and 1m is 100cm: round to 1d.p.", nullptr},
        {"The two 1s cancel, and 1st comes before 2nd.", nullptr},
        // Units after a number: newtons, joules, watts, degrees and pascals, and those of small letters.
        {"Find the distance when f = 10N and w = 1J.", nullptr},
        {"Find m when g = 1N/kg and w = 1N.", nullptr},
        {"A power of 1W, a temperature of 1C and a pressure of 1Pa", nullptr},
        {"It moves 1m in 1s at 1m/s; 1kg, 1g, 1cm, 1km, 1mph and 1hr", nullptr},
        // A coefficient 1 beside a unit, or before a capital letter, is still a coefficient.
        {"w = 1J, so 1x = 4", "coefficient 1"},
        {"w = 1F x s", "coefficient 1"},
        {"8 + (-8) = 0 and 6 × (-2) = -12", nullptr},
        {"½ x (3 + 0) x 2 = 3, and 300 + 0.5 = 300.5", nullptr},
        {"-x + 5 = 3 - 2x", nullptr},
        // A step in words that adds or takes away a negative number, where it should name the move it makes.
        {"Subtract -56 from both sides", "negative number in words"},
        {"Take -10 from both sides.", "negative number in words"},
        {"Get the y term alone: take -2x from both sides.", "negative number in words"},
        {"Add (-3) to each side", "negative number in words"},
        {"Take away -4 from the total", "negative number in words"},
        {"Add 56 to both sides, and subtract 10 from both sides", nullptr},
        {"Taking away -32 is the same as adding 32, and adding -12 is taking away 12.", nullptr},
        {"Multiply both sides by -2, or divide them by -1", nullptr},
        // A question mark where a number or its name should stand.
        {"?  x  80% = 160", "\"?\" for a number"},
        {"? = 200", "\"?\" for a number"},
        {"sin(31) = (?)/(7)", "\"?\" for a number"},
        {"tan(?) = (10)/(EG)", "\"?\" for a number"},
        {"38 x 66 = 2508, so ? x 0.66 = 250.8", "\"?\" for a number"},
        {"What was the original number?", nullptr},
        {"Is 91 prime? No: 91 = 7 x 13.", nullptr},
        {"Not to scale 6 ? 19.2 22.4", nullptr},
        // A term that counts nothing, or a piece counted once, in a sum.
        {"6 x 10%    +    1 x 5%    +    0 x 1%    = 45.5", "\"0 ×\" or \"1 ×\""},
        {"0 x 5%    +    3 x 1%    = 15", "\"0 ×\" or \"1 ×\""},
        {"8 × 5 + 1 × 2.5%", "\"0 ×\" or \"1 ×\""},
        {"0 - 0 x 8 = 0 - 0 = 0", "\"0 ×\" or \"1 ×\""},
        {"65% = 6 × 10% + 5%, so 6 × 7 + 3.5 = 45.5", nullptr},
        {"Write the mixed number as an improper fraction: 1 x 11 + 4 = 15.", nullptr},
        {"1 x 10^3 + 2 x 10^2 + 5 x 10^1", nullptr},
        {"0.6 x 50 + 1 x 50 = 80, and 10 x 0 = 0", nullptr},
        // A step that changes nothing.
        {"Multiply both the numerator and denominator by 1", "\"× 1\" or \"÷ 1\""},
        {"Divide all terms by 1", "\"× 1\" or \"÷ 1\""},
        {"↓ ÷ 1", "\"× 1\" or \"÷ 1\""},
        {"× 10 ÷ 10 simplifies to give × 1", "\"× 1\" or \"÷ 1\""},
        {"(54)/(72) = (54 × 1)/(72 × 1) = (54)/(72)", "\"× 1\" or \"÷ 1\""},
        {"36 ÷ 4 x 1 = 9", "\"× 1\" or \"÷ 1\""},
        {"Work out 12 × 1. Subtract 12 from both sides.", "\"× 1\" or \"÷ 1\""},
        {"Multiply first: 3 x 1 = 3.", "\"× 1\" or \"÷ 1\""},
        {"Work out 12 × (-1), and multiply first: 3 x 10 = 30.", nullptr},
        {"Multiply both the numerator and denominator by 12", nullptr},
        {"Dividing by a number is the same as multiplying by 1 over it.", nullptr},
        {"Area = π x 1 x 1 = π, and 3 x 2 x 1 = 6", nullptr},
        {"tan 45 = 1 ÷ 1 = 1", nullptr},
    };
    for (const auto& [line, slip] : lines) {
        const auto slips = textSlips(line);
        if (slip) {
            ASSERT_EQ(slips.size(), 1U) << line;
            EXPECT_THAT(slips[0], testing::HasSubstr(slip)) << line;
        } else
            EXPECT_THAT(slips, testing::IsEmpty()) << line;
    }
    // The arithmetic of signed numbers, where that is the question.
    EXPECT_THAT(textSlips("-18 + -23", "numberops3"), testing::IsEmpty());
    EXPECT_THAT(textSlips("-7 x -10", "numberops3"), testing::IsEmpty());
}

namespace {

// The bracketed equation of equations1, its numbers substituted raw, with the coefficient drawn from {1, 5}.
class RawBracket : public QuestionClip
{
    void setupquestion() override
    {
        const int coefficient = randomInRange({1, 5});
        const Node equation = maths("3({}x - 3) = {}", coefficient, 3 * (coefficient * 2 - 3));
        ask(equation, maths("x = {}", box(digitsPointAndMinus)))
            .equals(2)
            .shows(maths("{}x = {}", coefficient, 2 * coefficient));
    }
};

std::vector<std::string> textFaultsWith(int coefficient)
{
    return textFaults([=] {
        RandomSource random(1, {coefficient});
        auto question = std::make_unique<RawBracket>();
        question->setUp("rawbracket", random);
        return question;
    });
}

} // namespace

TEST(SweepChecks, ReadEveryTextOfADrawForExpressions)
{
    EXPECT_THAT(textFaultsWith(5), testing::IsEmpty());
    // equations1 itself writes the bracket as a textbook does, whatever its coefficient.
    EXPECT_EQ(equations1::withBracket(3, 1, -3, -6).flat(), "3(x - 3) = -6");
    EXPECT_EQ(equations1::withBracket(-1, 4, 2, -6).flat(), "-(4x + 2) = -6");
    EXPECT_THAT(textFaultsWith(1),
                testing::ElementsAre(testing::StartsWith("the question: \"3(1x - 3) = -3\" writes a coefficient 1"),
                                     testing::StartsWith("the question: \"1x = 2\" writes a coefficient 1")));
}

} // namespace mp

namespace mp {
namespace {

// Page 148 works back from a decrease of 20% to 160, and ends on 200; the part ticks the value it is given, and shows
// words rather than a value, as a range of estimates does, so only the page can show what is ticked.
class WorkingBack : public fdp11
{
public:
    explicit WorkingBack(double ticked) : ticked(ticked) {}

private:
    void setupquestion() override
    {
        U2qu7k = 20, U2qu7l = 2, U2qu7m = 20, U2qu7n = 2;
        ask(problem(-20, 2), digitsAndPoint).equals(ticked).showsWords(text("Work back from 160.")).page(148);
    }

    double ticked;
};

std::vector<std::string> faultsTicking(double ticked)
{
    return markingFaults([=] {
        RandomSource random(1);
        auto question = std::make_unique<WorkingBack>(ticked);
        question->setUp("workingback", random);
        return question;
    });
}

} // namespace

TEST(SweepChecks, FindAPageThatNeverShowsAnAnswerThatItsPartTicks)
{
    EXPECT_THAT(faultsTicking(200), testing::IsEmpty());
    EXPECT_THAT(faultsTicking(250),
                testing::ElementsAre("part 1: page 148 never shows an answer that the part ticks, such as 250"));
}

} // namespace mp

namespace mp {

// As the kit once placed them: an angle's label by the marked centre of a circle, an arrow to a label across an
// axis, a label beside an axis number at a word's gap, and a key on the border of the squared paper.
TEST(SweepChecks, EachCatchesALabelThatReadsAsAnothers)
{
    const auto drawnAs = [](std::function<void(Block&)> draw) {
        return [=](Spoilt&, Part& part) {
            part.figure(Node::group({}, [=](const Setting&) {
                Block block{100, 100};
                draw(block);
                return block;
            }));
        };
    };
    const auto paper = [](Block& block, std::vector<std::pair<Point, Point>> lines) {
        for (const auto& [from, to] : lines) {
            block.addLine({from, to}, gridPen);
            block.shapes.back().role = Role::Rule;
        }
    };
    const std::pair<const char*, Spoilt::Spoil> cases[] = {
        // Its box is 4 pixels left of the dot, and its arc comes no nearer than 8, at 45°.
        {"the angle's label at (40, 70) stands 4 pixels from the point marked at (60, 80), nearer than its own arc at "
         "8",
         drawnAs([](Block& block) {
             block.addDisc({60, 50}, 2.5, Ink::Text, {Ink::Text, 1});
             block.shapes.back().obstacle = true;
             block.angleLabels.push_back({{20, 20}, 20, 0, 63, {40, 40, 16, 12}});
         })},
        {"the arrow to the label at (0, 70) crosses the line from (50, 30) to (50, 130)", drawnAs([](Block& block) {
             block.addLine({{50, 0}, {50, 100}}, markPen);
             block.shapes.back().obstacle = true;
             block.shapes.back().role = Role::Axis;
             block.pointedLabels.push_back({{80, 50}, {20, 50}, {0, 40, 18, 20}});
         })},
        // The numbers 8 and 10 of an upright axis stand 25 pixels apart, their figures 11.2 high: 13.8 apart, more
        // than the most that any chart's labels keep. The label ends 8 pixels short of the 8.
        {"\\\"-4\\\" stands 8.0 pixels from \\\"8\\\", nearer than the chart's neighbouring numbers stand to each "
         "other (11.2)",
         drawnAs([&](Block& block) {
             paper(block, {{{20, 0}, {20, 100}}, {{100, 0}, {100, 100}}, {{20, 0}, {100, 0}}, {{20, 100}, {100, 100}}});
             block.axisNumbers.push_back({{100, 45}, {-1, 0}, {82, 39.4, 9, 11.2}});
             block.axisNumbers.push_back({{100, 20}, {-1, 0}, {76, 14.4, 15, 11.2}});
             block.runs.push_back({{82, 49.62}, 9, "8", {14}, Ink::Text, 1});
             block.runs.push_back({{76, 24.62}, 15, "10", {14}, Ink::Text, 2});
             block.runs.push_back({{60, 49.62}, 14, "-4", {14}, Ink::Text, 3});
         })},
        {"\\\"Red\\\" lies on the border of the squared paper from (60, 30) to (60, 130)", drawnAs([&](Block& block) {
             paper(block, {{{20, 0}, {20, 100}}, {{60, 0}, {60, 100}}, {{20, 0}, {60, 0}}, {{20, 100}, {60, 100}}});
             block.runs.push_back({{50, 60}, 20, "Red", {14}, Ink::Red, 1});
         })},
    };
    for (const auto& [fault, spoil] : cases)
        EXPECT_THAT(faultsOf(spoil), testing::HasSubstr(fault));
}

} // namespace mp

namespace mp {

// A sweep from a later seed checks each seed from there once, none before it and none twice, so that sweeps of new
// seeds add up; the stretches are as even as whole seeds allow, and reach the last seed there is.
TEST(SweepSeeds, EachSeedFromTheFirstOnceInStretches)
{
    struct Case {
        int first, count, stretches;
        std::vector<SeedStretch> expected;
    };
    const Case cases[] = {
        {1, 5, 16, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {20001, 10, 3, {{20001, 20004}, {20005, 20008}, {20009, 20010}}},
        {20001,
         32,
         16,
         {{20001, 20002},
          {20003, 20004},
          {20005, 20006},
          {20007, 20008},
          {20009, 20010},
          {20011, 20012},
          {20013, 20014},
          {20015, 20016},
          {20017, 20018},
          {20019, 20020},
          {20021, 20022},
          {20023, 20024},
          {20025, 20026},
          {20027, 20028},
          {20029, 20030},
          {20031, 20032}}},
        {2147483640, 8, 3, {{2147483640, 2147483642}, {2147483643, 2147483645}, {2147483646, 2147483647}}},
    };
    for (const auto& [first, count, stretches, expected] : cases)
        EXPECT_EQ(seedStretches(first, count, stretches), expected) << count << " from " << first;
    EXPECT_THROW(seedStretches(0, 10, 16), std::invalid_argument);
    EXPECT_THROW(seedStretches(1, 0, 16), std::invalid_argument);
    EXPECT_THROW(seedStretches(2147483640, 9, 16), std::invalid_argument);
}

} // namespace mp
