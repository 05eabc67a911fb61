/*
 * Lays out function machines, term rows, matchsticks, pie charts, pictograms, tallies, a press
 * counter and a vector arrow, then checks where their ink lands. laidOut turns a node into a Block
 * measured with narrow, and the other helpers read that Block back: a text is found by its exact
 * string, while arrowheads and sectors are told from other shapes by point count, closure and
 * fill. The tests therefore depend on how a figure is built up from shapes as well as on its
 * geometry. In a Block y grows downwards, so a smaller y is higher up.
 */
#include "sheet/arrange.h"
#include "sheet/coordinate_grid.h"
#include "sheet/input.h"
#include "sheet/machine.h"
#include "sheet/matchsticks.h"
#include "sheet/notation.h"
#include "sheet/shaded_parts.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace mp {
namespace {

// Widths ignore the font and count bytes, not characters: a sign such as "×", two bytes in UTF-8,
// measures 14, and "17" does too.
struct NarrowText : Metrics {
    double width(std::string_view text, const Font&) const override { return 7.0 * text.size(); }
} const narrow;

Block laidOut(const Node& node)
{
    return node.layout({narrow, 800});
}

Point placeOf(const std::string& text, const Block& block)
{
    // The whole text of a run must match, and the first match wins, so tests look up texts that
    // occur once. A missing text gives a point far up and to the left.
    const auto found = std::ranges::find(block.runs, text, &Run::text);
    return found == block.runs.end() ? Point{-1e6, -1e6} : found->inkBounds().centre();
}

// The filled triangles of arrowheads, each as the direction that its tip points in: +1 right, -1 left.
std::vector<int> arrowheadsFromLeft(const Block& block)
{
    std::vector<std::pair<double, int>> heads;
    for (const Shape& shape : block.shapes)
        if (shape.closed && shape.points.size() == 3) {
            const auto [left, right] = std::ranges::minmax(shape.points, {}, &Point::x);
            // The tip is the one corner at its end, while the two back corners share an x exactly.
            // Corners at x = 10, 4, 4 count one at the right, so +1; corners at 4, 10, 10 count
            // two, so -1.
            const bool tipOnRight = std::ranges::count(shape.points, right.x, &Point::x) == 1;
            heads.emplace_back(left.x, tipOnRight ? 1 : -1);
        }
    // Sorting by left edge makes the result independent of the order in which the arrows were
    // drawn.
    std::ranges::sort(heads);
    std::vector<int> ways;
    for (const auto& [x, way] : heads)
        ways.push_back(way);
    return ways;
}

// The turn of a sector drawn as its arc followed by its centre, clockwise from its first point, in degrees.
double sweepOf(const Shape& sector)
{
    const Point centre = sector.points.back();
    double sweep = 0;
    // Stops short of the last point, which is the centre. The remainder brings each step into -180
    // to 180, so a step from 350° to 10° counts as 20° and not 340°. The sign is dropped at the
    // end, so arcs listed in either direction give the same size.
    for (std::size_t i = 1; i + 1 < sector.points.size(); ++i)
        sweep += std::remainder(direction(sector.points[i - 1] - centre) - direction(sector.points[i] - centre), 360);
    return std::abs(sweep);
}

// More than four points leaves out arrowheads and plain boxes, and the fill leaves out outlines; a
// whole circle counts too. The pointers lead into the block's own shapes, so the block must
// outlive them.
std::vector<const Shape*> sectorsOf(const Block& block)
{
    std::vector<const Shape*> sectors;
    for (const Shape& shape : block.shapes)
        if (shape.closed && shape.points.size() > 4 && shape.fill != Ink::None)
            sectors.push_back(&shape);
    return sectors;
}

} // namespace

TEST(FunctionMachine, RunsFromInToOutEitherWay)
{
    const Block forwards = laidOut(functionMachine("x", {"x 3", "+ 5"}, "y"));
    EXPECT_LT(placeOf("x", forwards).x, placeOf("×", forwards).x);
    EXPECT_LT(placeOf("×", forwards).x, placeOf("+", forwards).x);
    EXPECT_LT(placeOf("+", forwards).x, placeOf("y", forwards).x);
    // Two operations have three arrows: into the first, between the two, and out of the last.
    EXPECT_EQ(arrowheadsFromLeft(forwards), (std::vector{1, 1, 1}));

    // Undoing 17 = 3x + 5: what went in last is taken off first, and the arrows run back to x.
    const Block backwards = laidOut(functionMachine(17, {"- 5", "÷ 3"}, "x", Running::Backwards));
    EXPECT_LT(placeOf("x", backwards).x, placeOf("÷", backwards).x);
    EXPECT_LT(placeOf("÷", backwards).x, placeOf("−", backwards).x);
    EXPECT_LT(placeOf("−", backwards).x, placeOf("17", backwards).x);
    EXPECT_EQ(arrowheadsFromLeft(backwards), (std::vector{-1, -1, -1}));
}

TEST(TermRow, EachStepStandsOverTheGapThatItBridges)
{
    const Block block = laidOut(termRow({3, 7, 11}, {"+4", "+5"}));
    const Point first = placeOf("3", block), second = placeOf("7", block), third = placeOf("11", block);
    const Point step1 = placeOf("+4", block), step2 = placeOf("+5", block);
    EXPECT_NEAR(step1.x, (first.x + second.x) / 2, 1);
    EXPECT_NEAR(step2.x, (second.x + third.x) / 2, 1);
    EXPECT_LT(step1.y, first.y - 10);
    EXPECT_EQ(arrowheadsFromLeft(block).size(), 2);

    const Block differences = laidOut(differenceRows({{4, 9, 16}, {5, 7}, {2}}));
    EXPECT_NEAR(placeOf("5", differences).x, (placeOf("4", differences).x + placeOf("9", differences).x) / 2, 1);
    EXPECT_NEAR(placeOf("2", differences).x, (placeOf("5", differences).x + placeOf("7", differences).x) / 2, 1);
    EXPECT_GT(placeOf("2", differences).y, placeOf("5", differences).y + 10);
}

// An arrow lands above the term it reaches, clear of a root's bar as of plain digits.
TEST(TermRow, ArrowheadsStandClearOverTheTerms)
{
    const Node rootOf2 = root(Node(2));
    const Block block = laidOut(termRow({Node(2), row({Node(2), rootOf2}, 0), Node(4), row({Node(4), rootOf2}, 0)},
                                        {rootOf2, rootOf2, rootOf2}));
    // Starts at the foot of the block and rises to the highest ink of the terms. Restricting it to
    // Ink::Text matters: the roots written over the arrows must not count, or their tops would be
    // taken for the terms'.
    double termsTop = block.height;
    for (const Shape& shape : block.shapes)
        if (!shape.closed && shape.pen.ink == Ink::Text) // a root's tick and bar
            for (const Point point : shape.points)
                termsTop = std::min(termsTop, point.y);
    for (const mp::Run& run : block.runs)
        if (run.ink == Ink::Text)
            termsTop = std::min(termsTop, run.inkBounds().y);
    int heads = 0;
    for (const Shape& shape : block.shapes)
        if (shape.closed && shape.points.size() == 3) {
            ++heads;
            // The largest y is the head's lowest corner, which must be more than 7 pixels above
            // the tallest term. The count after the loop stops the test from passing with no heads
            // found.
            EXPECT_LT(std::ranges::max(shape.points, {}, &Point::y).y, termsTop - 7);
        }
    EXPECT_EQ(heads, 3);
}

// Rows of one, two and three shapes side by side, as a pattern shows them: a stick is as long in each of them.
TEST(Matchsticks, EveryStickOfEveryRowIsOneLength)
{
    for (const StickShape shape : {StickShape::Squares, StickShape::Triangles}) {
        std::vector<double> lengths;
        for (const int shapes : {0, 1, 2, 3}) {
            const Block block = Node(matchstickRow(shape, shapes)).layout({narrow, 800});
            for (const Shape& drawn : block.shapes)
                if (drawn.points.size() == 2)
                    lengths.push_back(length(drawn.points[1] - drawn.points[0]));
        }
        // A row of n squares takes 3n + 1 sticks and one of n triangles 2n + 1, so even an empty
        // row has one. Over n = 0 to 3 the shapes add up to 6, giving 4 + 18 = 22 sticks for
        // squares and 4 + 12 = 16 for triangles.
        ASSERT_EQ(lengths.size(), 4 * 1 + 6 * (shape == StickShape::Squares ? 3u : 2u));
        EXPECT_LT(std::ranges::max(lengths) - std::ranges::min(lengths), 0.5);
    }
}

TEST(PieChart, SectorsTurnClockwiseFromTheTopByTheirAngles)
{
    const Block block = laidOut(pieChart({{"A", 180}, {"B", 90}, {"C", 60}, {"D", 30}}, 200));
    const std::vector<const Shape*> sectors = sectorsOf(block);
    ASSERT_EQ(sectors.size(), 4);
    std::vector<double> sweeps;
    for (const Shape* sector : sectors)
        sweeps.push_back(sweepOf(*sector));
    EXPECT_THAT(sweeps, testing::ElementsAre(testing::DoubleNear(180, 0.5), testing::DoubleNear(90, 0.5),
                                             testing::DoubleNear(60, 0.5), testing::DoubleNear(30, 0.5)));
    // The first sector starts at the top and covers the right half, where its number stands.
    const Point centre = sectors[0]->points.back();
    // The point before the centre is the last of the arc. A half circle has an end at the top
    // whichever side it covers, so the place of its number settles that it is the right half.
    const Point top = sectors[0]->points[sectors[0]->points.size() - 2];
    EXPECT_NEAR(top.x, centre.x, 0.5);
    EXPECT_LT(top.y, centre.y);
    EXPECT_GT(placeOf("1", block).x, centre.x + 20);
    // Each number of the pie is in its key, beside its name.
    std::vector<Point> fours;
    for (const mp::Run& run : block.runs)
        if (run.text == "4")
            fours.push_back(run.inkBounds().centre());
    ASSERT_EQ(fours.size(), 2);
    // The "4" further right is the key's, and it must stand level with the name "D".
    EXPECT_NEAR(placeOf("D", block).y, std::ranges::max(fours, {}, &Point::x).y, 1);
}

TEST(Pictogram, ARowHoldsWholeSymbolsAndThePartThatIsLeft)
{
    // Each symbol as the share of a whole one that it covers.
    const auto symbolsOf = [](double count) {
        const Block block = laidOut(pictogramRow(count, 30));
        std::vector<double> read;
        for (const Shape* symbol : sectorsOf(block)) {
            double area = 0;
            for (std::size_t i = 0; i < symbol->points.size(); ++i) {
                const Point a = symbol->points[i], b = symbol->points[(i + 1) % symbol->points.size()];
                // The shoelace formula, with the modulo closing the outline. Its sign depends on
                // the direction of drawing, hence the absolute value. A whole symbol 30 across has
                // radius 15 and area about 707, so a quarter reads as 0.25.
                area += (a.x * b.y - b.x * a.y) / 2;
            }
            read.push_back(std::abs(area) / (pi * 15 * 15));
        }
        return read;
    };
    const auto whole = testing::DoubleNear(1, 0.01);
    EXPECT_THAT(symbolsOf(3), testing::ElementsAre(whole, whole, whole));
    EXPECT_THAT(symbolsOf(2.25), testing::ElementsAre(whole, whole, testing::DoubleNear(0.25, 0.01)));
    EXPECT_THAT(symbolsOf(0.5), testing::ElementsAre(testing::DoubleNear(0.5, 0.01)));
    EXPECT_TRUE(symbolsOf(0).empty());
}

TEST(Tally, StrokesStandInGatesOfFive)
{
    const auto strokes = [](int count) {
        int upright = 0, across = 0;
        for (const Shape& line : laidOut(tally(count)).shapes)
            (line.points.front().x == line.points.back().x ? upright : across) += 1;
        return std::pair{upright, across};
    };
    EXPECT_EQ(strokes(0), std::pair(0, 0));
    EXPECT_EQ(strokes(4), std::pair(4, 0));
    EXPECT_EQ(strokes(5), std::pair(4, 1));
    // One full gate gives 4 upright and 1 across, and the 2 left over stand upright: 6 and 1.
    EXPECT_EQ(strokes(7), std::pair(6, 1));
    EXPECT_EQ(strokes(15), std::pair(12, 3));
}

TEST(Counter, CountsUpAtEachPressAndWrapsRound)
{
    const Control button = counter("tallynext", 1, 15, [](int count) { return tally(count); });
    // Each press lays the button out afresh and uses that block's control; the count carries over
    // because it belongs to the button, not the block. A failed ASSERT leaves only this lambda,
    // not the test.
    const auto press = [&] {
        const Block block = laidOut(button);
        ASSERT_EQ(block.controls.size(), 1);
        EXPECT_GE(block.controls.front().area.width, 24);
        block.controls.front().press();
    };
    EXPECT_EQ(button.value(), "1");
    // Fourteen presses take the count from 1 to 15; the next one wraps to 1, not 0.
    for (int pressed = 1; pressed < 15; ++pressed)
        press();
    EXPECT_EQ(button.value(), "15");
    press();
    EXPECT_EQ(button.value(), "1");

    // The button is const, but its input is reached through a pointer and can still be changed.
    // Once locked, it is laid out with no control to press.
    button.input->locked = true;
    EXPECT_TRUE(laidOut(button).controls.empty());
}

TEST(VectorArrow, EndsOnTheSquareThatItPointsTo)
{
    constexpr double square = 20;
    Figure grid = squaredPaper(6, 6, square);
    const Block block = laidOut(grid.vectorArrow({1, 1}, {3, 5}));
    const auto head = std::ranges::find_if(block.shapes, [](const Shape& shape) { return shape.fill == Ink::Accent; });
    ASSERT_NE(head, block.shapes.end());
    // Relies on the head listing its tip second, between the two back corners.
    const Point tip = head->points[1];
    // Filled shapes are mapped to Ink::None so that the search passes over the head and finds the
    // accent-coloured shaft, whose first point is the tail.
    const Point tail = std::ranges::find(block.shapes, Ink::Accent, [](const Shape& shape) {
                           return shape.fill == Ink::None ? shape.pen.ink : Ink::None;
                       })->points.front();
    // From (1, 1) to (3, 5) is 2 squares right and 4 up, so 40 and 80 pixels; tail minus tip is
    // positive because up means a smaller y.
    EXPECT_NEAR(tip.x - tail.x, 2 * square, 0.5);
    EXPECT_NEAR(tail.y - tip.y, 4 * square, 0.5);
}

} // namespace mp
