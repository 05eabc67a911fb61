#include "maths/random_source.h"
#include "questions/ratio/ratio13.h"
#include "questions/ratio/ratio14.h"
#include "questions/ratio/ratio15.h"
#include "questions/registry.h"
#include "questions/worked_by_hand.h"

#include "sheet/chart_reading.h"
#include "sheet/even_metrics.h"
#include "sheet/label_rules.h"
#include "worked/worked_solution_steps.h"

#include <gmock/gmock.h>

namespace mp::test {
namespace {

const EvenMetrics metrics;

// The plotted lines of a chart in the values of its own numbered axes, as a student reads them.
std::vector<std::vector<Point>> plottedLines(const Node& chart, Ink ink)
{
    const Block drawn = chart.layout({metrics, 800});
    const ChartReading reading = readChart(drawn);
    std::vector<std::vector<Point>> lines;
    for (const Shape& shape : drawn.shapes)
        if (shape.within && shape.pen.ink == ink && !shape.pen.dashed) {
            std::vector<Point> values;
            for (const Point pixel : shape.points)
                values.push_back(reading.value(pixel));
            lines.push_back(values);
        }
    return lines;
}

std::unique_ptr<QuestionClip> scripted(const char* key, std::vector<int> draws)
{
    RandomSource random(1, std::move(draws));
    return createQuestion(key, random);
}

} // namespace

TEST(Ratio, SimplifyingWorkedByHand)
{
    expectHandWorked({
        // 3 : 12, 5 : 15, 2 : 3 : 18 with coprime first terms, and 4 : 6 : 120 whose first two share 2.
        {"ratio2",
         {3, 4, 5, 3, 2, 3, 3, 4, 6, 5},
         {"1|4", "1|3", "2|3|18", "2|3|60"},
         {"3 : 12", "2 : 3 : 18", "The ratio is already in its simplest form.", "Divide all terms by 2", "2 : 3 : 60",
          "1 : 3"}},
        {"ratio3",
         {3, 3, 4, 6, 7, 8},
         {"1|3|4", "1.0|7|8.00"},
         {"3 : 9 : 12", "A simple cake requires you to mix egg, flour and water in the ratio 6 : 42 : 48. ",
          "Divide all terms by 3", "1 : 7 : 8"}},
        // 7 and 9 share no factor, so both are scaled by 8; then a 9 and 9 are drawn again as 8 and 12.
        {"ratio8",
         {7, 9, 8, 1, 1, 1, 1, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2},
         {"7|9", "1|1|2"},
         {"There are 56 blue balls and 72 red balls in a bag. Write this information as a ratio in its simplest form.",
          "Divide both terms by 8", "4 : 4 : 8, or 1 : 1 : 2 in its simplest form", "Divide all terms by 4"}},
        // One circle, two crosses and thirteen triangles share no factor but 1, so there is nothing to divide.
        {"ratio8",
         {8, 12, 7, 1, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
         {"2|3", "1|2|13"},
         {"1 : 2 : 13", "No number but 1 divides all the counts.", "The ratio is already in its simplest form."}},
        // No circle at all: the counts 0, 4 and 12 are divided by the factor of the two that are not 0.
        {"ratio8",
         {9, 9, 6, 8, 12, 6, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
         {"2|3", "0|1|3"},
         {"There are 8 blue balls and 12 red balls in a bag. Write this information as a ratio in its simplest form.",
          "Divide both terms by 4", "0 : 4 : 12, or 0 : 1 : 3 in its simplest form", "0 : 1 : 3"}},
    });
}

TEST(Ratio, SimplifyingTakesOnlyWholeTermsAndItsOwnBlanks)
{
    // 3 : 12 wants 1 : 4 exactly: a multiple, a cut decimal or one box alone is wrong, and all empty is blank.
    const std::vector<int> draws{3, 4, 5, 3, 2, 3, 3, 4, 6, 5};
    EXPECT_EQ(marksFor("ratio2", draws, {"2|8", "1.9|3", "|3|18", ""}), "XXX-");
    // One empty box leaves a recipe blank; a wrong term crosses it.
    EXPECT_EQ(marksFor("ratio3", {3, 3, 4, 6, 7, 8}, {"1||4", "2|6|8"}), "-X");
    // Blue before red in the simplest form; the squares' ratio needs every box, and not all zeros.
    EXPECT_EQ(marksFor("ratio8", {8, 12, 7, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {"3|2", "|1|3"}), "XX");
    EXPECT_EQ(marksFor("ratio8", {8, 12, 7, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {"4|6", "0|0|0"}), "XX");
}

TEST(Ratio, SharingBestBuysAndScaleWorkedByHand)
{
    expectHandWorked({
        // Sand is 3 of 21 parts; the second mix names cement first, and sand is 4 of 24.
        {"ratio1",
         {3, 2, 4, 4, 2, 3},
         {"3|21", "-1|-6"},
         {"A different mix is made from cement, sand and water in the ratio 8 : 4 : 12.", "Total number of parts: 21",
          "Parts of sand: 4", "Total number of parts: 24"}},
        // 480kg in 16 parts of 30kg; 1000kg in 25 parts of 40kg.
        {"ratio4",
         {2, 3, 4, 3, 5, 2, 2, 4},
         {"60.0|180|240", "200|400|400"},
         {"You need 480kg of concrete for a project. How many kg of each ingredient is required?",
          "Share 480kg in the ratio 2 : 6 : 8", "480kg ÷ 16 = 30kg", "Multiply each term in the ratio by 40kg",
          "60kg + 180kg + 240kg = 480kg",
          "sand 60kg, cement 180kg, water "
          "240kg"}},
        // Red and yellow at one rate are drawn again. Then red gives 2/3 of a litre a pound and yellow 3/5; green
        // 1/2 and blue 4/5.
        {"ratio9",
         {8, 3, 5, 8, 3, 5, 6, 3, 6, 10, 4, 5, 7, 4, 6, 9, 3, 5, 6, 3, 6, 10, 4, 5},
         {"1", "2"},
         {"It costs £7 for 4.7 litres of red paint and £9 for 5.4 litres of yellow paint. Which is better value?",
          "£7 : 4.7 litres",
          // £7 ÷ 4.7 = £1.489… and £9 ÷ 5.4 = £1.666… are rounded to the penny; £6 ÷ 3.0 = £2 exactly is not.
          "≈ £1.49 : 1 litre", "≈ £1.67 : 1 litre",
          "It costs £6 for 3.0 litres of green paint and £10 for 8.0 litres of blue paint. Which is better value?",
          "\n£2.00 : 1 litre",
          "Since it is cheaper to purchase 1 litre of blue compared to 1 litre of green, the blue paint is the better "
          "offer."}},
        // A scale and a height that are equal are drawn again.
        {"ratio19",
         {5, 5, 3, 5, 4, 3},
         {"200", ".3"},
         {"If a scale drawing of a tree is drawn to a scale of 1:50, answer the following questions.",
          "If the real tree is 15m tall, how tall should the tree be in the drawing?", "the tree is 4 x 50 = 200cm",
          "the drawing is 15 ÷ 50 = 0.3m"}},
    });
}

TEST(Ratio, SharingCrossesWhatIsNotExactAndLeavesHalfFilledPartsBlank)
{
    EXPECT_EQ(marksFor("ratio1", {3, 2, 4, 4, 2, 3}, {"1.9|7", "8|24"}), "XX");
    EXPECT_EQ(marksFor("ratio1", {3, 2, 4, 4, 2, 3}, {"1|0", ".|7"}), "XX");
    EXPECT_EQ(marksFor("ratio1", {3, 2, 4, 4, 2, 3}, {"|7", ""}), "--");
    EXPECT_EQ(marksFor("ratio4", {2, 3, 4, 3, 5, 2, 2, 4}, {"|180|240", "200|400|401"}), "-X");
    EXPECT_EQ(marksFor("ratio9", {7, 4, 6, 9, 3, 5, 6, 3, 6, 10, 4, 5}, {"2", ""}), "X-");
    EXPECT_EQ(marksFor("ratio19", {5, 4, 3}, {"200.5", "30"}), "XX");
}

TEST(Ratio, ProportionWorkedByHand)
{
    expectHandWorked({
        // 20kg, 40kg and 50kg a patio; then 20kg, 20kg and 50kg.
        {"ratio5",
         {2, 3, 4, 5, 5, 3, 2, 2, 5, 4},
         {"150|200|250", "80|80.0|200"},
         {"A concrete mix requires 60kg of sand, 80kg of cement and 100kg of water to make 2 patios. How much of each "
          "ingredient would you need for 5 patios?",
          "Find out how much is needed to make 1 patio by dividing by 3", "Multiply by 4 since we require 4 patios",
          "sand 80kg, cement 80kg, water 200kg"}},
        // k is 5, 5 and 2.
        {"ratio6",
         {4, 5, 6, 3, 5, 4, 2, 3, 2, 5},
         {"30", "80", "2", "10"},
         {"Y is directly proportional to X. Y = 20 when X = 4.",
          "A is directly proportional to B^2. A = 45 when B = 3.",
          "Work out the value of B when A = 20, where B is positive.",
          "P is directly proportional to √Q. P = 6 when Q = 9.",
          "By writing an equation of proportionality, work out the value of P when Q = 25.", "Y = 5 × 6 = 30",
          "20 = 5 × B^2, so B^2 = 20 ÷ 5 = 4", "k = 6 ÷ 3 = 2"}},
        // An asked X equal to the given one is drawn again. Then k is 4 × 6 × 5, 2^2 × 3^2 × 4^2 × 2 and 3 × 5 × 2.
        {"ratio7",
         {7, 3, 7, 4, 5, 6, 2, 2, 3, 4, 3, 2, 5},
         {"20", "128.0", "4", "6"},
         {"Y is inversely proportional to X. Y = 30 when X = 4.",
          "A is inversely proportional to B^2. A = 288 when B = 2.",
          "Work out the value of B when A = 72, where B is positive.",
          "P is inversely proportional to √Q. P = 10 when Q = 9.", "k = 30 × 4 = 120", "= 1152 ÷ 9 = 128",
          "72 = 1152 ÷ B^2, so B^2 = 1152 ÷ 72 = 16", "P = 30 ÷ √(25) = 30 ÷ 5 = 6"}},
    });
}

TEST(Ratio, ProportionTakesTheValueAndItsOwnBlanks)
{
    // A point after the whole number is the same value; a lone sign and the negative root are wrong.
    EXPECT_EQ(marksFor("ratio6", {4, 5, 6, 3, 5, 4, 2, 3, 2, 5}, {"30.", "-", "-2", ""}), "TXX-");
    // Two amounts right and the third box empty leaves the part blank; one wrong amount crosses it.
    EXPECT_EQ(marksFor("ratio5", {2, 3, 4, 5, 5, 3, 2, 2, 5, 4}, {"150|200|", "150|200|251"}), "-X");
}

TEST(Ratio, UnitsAndCompoundMeasuresWorkedByHand)
{
    expectHandWorked({
        // £1.50 against $8.54 at $1.50 ties at £1.50 a litre to the penny, so it is drawn again. Then $10.00 a
        // gallon is $2.64 a litre, and $2.64 is £1.96; 49km in 35 minutes is 30.625 miles at exactly 52.5mph.
        {"ratio16",
         {150, 854, 150, 56, 150, 1000, 135, 49},
         {"1", "1", "53"},
         {"In the UK, petrol costs £1.50 per litre.", "In the USA, petrol costs $10.00 per gallon.", "£1 = $1.35.",
          "To junction 8: 35 minutes in 49km.", "$2.64 per litre in US", "2.64 ÷ 1.35 ≈ 1.96", "£1.96 per litre in US",
          "£1.50 per litre in UK", "Comparing the two, we can see that the UK has cheaper fuel",
          "35 minutes in 30.625 miles", "(35)/(60) hours in 30.625 miles", "30.625 ÷ (35)/(60) = 52.50",
          "To junction 8: 52.50mph", "52.50 ≈ 53", "We can see that the speed is less than 84mph so is lawful"}},
        // $8.01 a gallon is $2.11 a litre, or £1.06 at $1.99.
        {"ratio16",
         {199, 801, 199, 56},
         {"2", "1", "060"},
         {"£1.06 per litre in US", "Comparing the two, we can see that the US has cheaper fuel",
          "35 minutes in 35 miles", "To junction 8: 60.00mph"}},
        {"ratio17",
         {41, 3, 30, 21, 11, 1001, 9999},
         {"246", "3", "3000", "2100", ".011", "1.001", "9.9990"},
         {"Convert 4.1 hours into minutes.", "Convert 180 minutes into hours.", "Convert 3 litres into millilitres.",
          "Convert 1.1 centimetres into metres.", "246 minutes", "Divide it by 100", "0.011 metres", "9.999 metres"}},
        {"ratio18",
         {21000, 11, 3, 4001},
         {"2.1", "1100000", "3000", "4.001"},
         {"Convert 21,000 cm^2 into m^2.", "21,000 ÷ 10,000 = 2.1", "Convert 1.1 km^2 into m^2.", "Divide it by 10,000",
          "Multiply it by 1,000,000", "1.1 × 1,000,000 = 1,100,000", "1,100,000 m^2", "3 × 1,000 = 3,000", "3,000 mm^3",
          "Convert 4,001 mm^3 into cm^3.", "4.001 cm^3"}},
    });
}

TEST(Ratio, ConversionsAreExactAndChoicesLockAtMarking)
{
    // A speed cut to its whole part is not rounded; a negative and a near miss are wrong.
    EXPECT_EQ(marksFor("ratio16", {150, 1000, 135, 49}, {"", "1", "52.9"}), "-TX");
    EXPECT_EQ(marksFor("ratio17", {41, 3, 30, 21, 11, 1001, 9999}, {"246.0", "-3", "", ".", "0.0110", "1", "9.99"}),
              "TX-XTXX");

    // A choice changed after a cross is not taken by a second marking.
    RandomSource random(1, {150, 1000, 135, 49});
    const auto question = createQuestion("ratio16", random);
    question->parts()[0].enter({"2"});
    question->markitbuttonpress();
    question->parts()[0].enter({"1"});
    question->markitbuttonpress();
    EXPECT_EQ(question->parts()[0].entered().text(), "2");
    EXPECT_EQ(question->totalscore, 4000);
}

TEST(Ratio, PhysicsFormulaeWorkedByHand)
{
    expectHandWorked({
        // Grams and centimetres, and hours: 25kg, 1.23m, 11 ÷ 8 = 1.375 and 3 hours of 3600 seconds.
        {"physics1",
         {1, 2, 25, 37, 123, 11, 8, 2, 3},
         {"250", "45.510", "1.38", "21600"},
         {"Find w when g = 10N/kg and m = 25000g.", "Find w (work done) when force = 37N and distance = 123cm.",
          "Find p when F = 11N and A = 8sqm. Give your answer to 2 decimal places.",
          "Find the distance when v = 2m/s and t = 3hr."}},
        {"physics1",
         {2, 1, 7, 37, 123, 1000, 10, 2, 3},
         {"70", "45.51", "100", "6"},
         {"Find w when g = 10N/kg and m = 7kg.", "Find w (work done) when force = 37N and distance = 1.23m.",
          "Find the distance when v = 2m/s and t = 3s."}},
        {"physics2",
         {5, 37, 123, 12, 4},
         {"5", "1.230", "F=AP", "12"},
         {"Find m when g = 10N/kg and w = 50N.", "Find the distance when f = 37N and w = 45.51J.", "P = F / A",
          "Find v when distance = 48m and t = 4s."}},
    });
}

TEST(Physics, TheFormulaForForceTakesEitherOrderAndAnyTimesSign)
{
    const std::vector<int> draws{5, 37, 123, 12, 4};
    for (const char* right : {"F=PA", "F=P×A", "F=PXA", "F=AxP", "F=A*P"})
        EXPECT_EQ(marksFor("physics2", draws, {"", "", right, ""}), "--T-") << right;
    for (const char* wrong : {"F=P", "PA=F", "F=PAA", "F=P-A"})
        EXPECT_EQ(marksFor("physics2", draws, {"", "", wrong, ""}), "--X-") << wrong;
    // Only the pressure rounded to two places is right.
    EXPECT_EQ(marksFor("physics1", {1, 2, 25, 37, 123, 11, 8, 2, 3}, {"250.0", ".", "1.375", ""}), "TXX-");
}

TEST(Ratio, GraphsWorkedByHand)
{
    expectHandWorked({
        // Arrangement 7 shows y ∝ √x, y ∝ 1/x and y ∝ x.
        {"ratio12",
         {7},
         {"3", "04", "1"},
         {"x y Graph 1", "Type the number of the kind of proportion that each graph shows."}},
        // 100g is 3.5274oz, and 3oz is 85.0485g; both bands are closed.
        {"ratio13",
         {1, 100, 3},
         {"3.0274", "75.0485"},
         {"Below is a conversion graph for converting grams to ounces.",
          "Construct a line up from 100 to the graph and read across", "100 grams is approximately 3.5 ounces.",
          "Construct a line across from 3 to the graph and read down", "3 ounces is approximately 85.0 grams."}},
        {"ratio13",
         {2, 50, 50},
         {"24.685", "137"},
         {"50 cm is approximately 19.7 inches.", "50 inches is approximately 127.0 cm."}},
        {"ratio14",
         {1},
         {"0", "1", "2"},
         {"The journey starts at 0 hours.",
          "At 3 hours, the gradient of the line changes to 0. This implies that they are no longer travelling as time "
          "passes and have therefore stopped.",
          "5 ÷ 2.5 = 2", "2 km/h"}},
        // A start at 1 hour is singular.
        {"ratio14",
         {2},
         {"1", "2", "3.0"},
         {"The journey starts at 1 hour.",
          "At 3 hours, the gradient of the line gets steeper. This implies that they are travelling faster as time "
          "passes and have therefore accelerated.",
          "6 ÷ 2 = 3"}},
        {"ratio14",
         {3},
         {"2", "1", "3"},
         {"At 3 hours, the gradient of the line changes to 0. This implies that they are no longer travelling as time "
          "passes and have therefore stopped.",
          "6 ÷ 2 = 3"}},
        // The cubic at x = 1, whose triangle is half a square wide, and the parabola at -1.
        {"ratio15",
         {2, 1},
         {"10.6"},
         {"Calculate the instantaneous rate of change when x = 1.",
          "Draw a triangle under the tangent: from the point go 0.5 across, then up to the tangent.", "rise = 5.5",
          "run = 0.5", "5.5 ÷ 0.5 = 11"}},
        // A falling tangent's triangle stands above it.
        {"ratio15",
         {2, -2},
         {"-4"},
         {"Calculate the instantaneous rate of change when x = -2.",
          "Draw a triangle above the tangent: from the point go 1 across, then down to the tangent.", "-4 ÷ 1 = -4"}},
        {"ratio15", {1, -1}, {"-4.4"}, {"rise = -4", "-4 ÷ 1 = -4"}},
        // A flat tangent: the run is the triangle's, and the gradient 0.
        {"ratio15",
         {3, -1},
         {"0.49"},
         {"The tangent is level: going 1 across from the point, it goes neither up nor down.", "rise = 0", "run = 1",
          "0 ÷ 1 = 0"}},
    });
}

TEST(Ratio, GraphBandsAndBlankGroups)
{
    // One empty box leaves all three graphs unmarked; a cut decimal is not the whole number.
    EXPECT_EQ(marksFor("ratio12", {1}, {"1", "2", ""}), "---");
    EXPECT_EQ(marksFor("ratio12", {1}, {"1.9", "02", "-1"}), "XTX");
    // The three graphs take one blank offset between them, not one each.
    const auto totalFor = [](std::vector<std::string> entries) {
        RandomSource random(1, {1});
        const auto question = createQuestion("ratio12", random);
        for (std::size_t i = 0; i < entries.size(); ++i)
            question->parts()[i].enter({entries[i]});
        question->markitbuttonpress();
        return question->totalscore;
    };
    EXPECT_EQ(totalFor({"1", "2", ""}), 2000);
    EXPECT_EQ(totalFor({"", "", ""}), 2000);
    EXPECT_EQ(totalFor({"1", "2", "4"}), 3);
    EXPECT_EQ(marksFor("ratio13", {2, 50, 50}, {"", "116.9"}), "-X");
    EXPECT_EQ(marksFor("ratio14", {1}, {"0.5", "", ".5"}), "X-X");
    // The band round a gradient is open.
    EXPECT_EQ(marksFor("ratio15", {2, 1}, {"10.5"}), "X");
    EXPECT_EQ(marksFor("ratio15", {2, 1}, {"11.5"}), "X");
    EXPECT_EQ(marksFor("ratio15", {1, 1}, {"-0.49"}), "T");
}

// Each graph is read back off its own numbered axes: what a student reads there is what is marked.
TEST(Ratio, EachDrawnGraphReadsBackOffItsAxes)
{
    for (const int graph : {1, 2}) {
        const auto question = scripted("ratio13", {graph, 100, graph == 1 ? 5 : 50});
        const auto& q = dynamic_cast<const ratio13&>(*question);
        const auto lines = plottedLines(q.conversiongraphs(), plotPen.ink);
        ASSERT_EQ(lines.size(), 1u);
        const Point end = lines[0].back();
        EXPECT_NEAR(end.y / end.x, q.perUnitAcross(), 0.0005) << graph;
    }
    for (const int journey : {1, 2, 3}) {
        const auto question = scripted("ratio14", {journey});
        const auto& q = dynamic_cast<const ratio14&>(*question);
        const auto lines = plottedLines(q.dtg(), plotPen.ink);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(lines[0].front().x, q.journey().start(), 0.01) << journey;
        EXPECT_NEAR(lines[0].front().y, 0, 0.01) << journey;
        // The stretch marked A is one of the drawn pieces, at the speed asked.
        const auto& path = lines[0];
        bool found = false;
        for (std::size_t i = 1; i < path.size(); ++i)
            found = found ||
                    (std::abs(path[i - 1].x - q.journey().from.x) < 0.01 &&
                     std::abs((path[i].y - path[i - 1].y) / (path[i].x - path[i - 1].x) - q.journey().speed()) < 0.01);
        EXPECT_TRUE(found) << journey;
    }
    for (const auto& [curve, x] : std::vector<std::pair<int, int>>{
             {1, -1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, -2}, {2, -1}, {2, 0}, {2, 1}, {3, -1}, {3, 0}, {3, 1}}) {
        const auto question = scripted("ratio15", {curve, x});
        const auto& q = dynamic_cast<const ratio15&>(*question);
        const auto tangents = plottedLines(q.curveGraph(false), Ink::Red);
        ASSERT_EQ(tangents.size(), 1u) << curve << " " << x;
        const Point a = tangents[0].front();
        const Point b = tangents[0].back();
        const double gradient = (b.y - a.y) / (b.x - a.x);
        EXPECT_NEAR(gradient, q.picture().gradient(), 0.05) << curve << " " << x;
        // It passes through grid crossings one square apart, from the point on the curve.
        const double atPoint = a.y + gradient * (x - a.x);
        EXPECT_NEAR(atPoint, std::round(atPoint), 0.05) << curve << " " << x;
        EXPECT_NEAR(atPoint + gradient, std::round(atPoint + gradient), 0.05) << curve << " " << x;
    }
}

// The lengths of the tangent's triangle stand on the page's paper or past its edge, never across its border: the
// cubic's triangle at x = 1, half a square wide, ends half a square in from the edge of the question's axes, where its
// rise had room on neither side of the border.
TEST(Ratio, TheTangentsTriangleKeepsItsLengthsOffTheBorder)
{
    for (const auto& [curve, x] : std::vector<std::pair<int, int>>{{2, 1}, {2, 0}, {3, 1}, {1, 3}}) {
        const auto question = scripted("ratio15", {curve, x});
        const auto page = WorkedSolutionSteps::runanswersetup(316, *question);
        ASSERT_TRUE(page);
        const Block drawn = page->layout(metrics);
        const SquaredPaper paper = squaredPaperOf(drawn.shapes);
        ASSERT_FALSE(paper.borders.empty());
        for (const mp::Run& run : drawn.runs) {
            EXPECT_EQ(borderUnder(run.inkBounds(), paper.borders), "") << curve << " " << x << ": " << run.text;
        }
    }
}

} // namespace mp::test
