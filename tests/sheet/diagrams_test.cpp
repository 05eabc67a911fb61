#include "sheet/figure.h"
#include "sheet/input.h"
#include "sheet/notation.h"
#include "sheet/text.h"
#include "sheet/tree_diagram.h"
#include "sheet/venn_diagram.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mp {
namespace {

struct NarrowText : Metrics {
    double width(std::string_view text, const Font& font) const override { return 0.55 * font.size * text.size(); }
} const narrow;

// What a diagram shows that a line must not cross, nor anything else overlap: its words and its boxes.
std::vector<Rect> contentOf(const Block& block)
{
    std::vector<Rect> areas;
    for (const Run& run : block.runs)
        areas.push_back(run.inkBounds().grown(-0.5));
    for (const Slot& slot : block.controls)
        areas.push_back(slot.area.grown(-0.5));
    return areas;
}

void expectNothingTouches(const Block& block)
{
    const std::vector<Rect> areas = contentOf(block);
    for (std::size_t a = 0; a < areas.size(); ++a) {
        for (std::size_t b = a + 1; b < areas.size(); ++b)
            EXPECT_FALSE(areas[a].overlaps(areas[b])) << a << " and " << b;
        for (const Shape& shape : block.shapes)
            EXPECT_FALSE(shape.obstacle && shape.touches(areas[a]))
                << "a line crosses " << a << " at " << areas[a].x << ", " << areas[a].y;
    }
}

Point centreOf(const Block& block, const std::string& name)
{
    const auto found = std::ranges::find(block.controls, name, &Slot::name);
    return found == block.controls.end() ? Point{-1, -1} : found->area.centre();
}

} // namespace

// Draws from a bag, with a stacked fraction on each branch: of two boxes, or shown on a page of three draws.
std::vector<Branch> draws(int depth, bool boxed, int& boxes)
{
    std::vector<Branch> pair;
    for (const char* colour : {"Red", "Blue"}) {
        Node fraction = frac(3, 7);
        if (boxed) {
            const Control top = answerBox("box" + std::to_string(++boxes), digits, 2);
            fraction = frac(top, answerBox("box" + std::to_string(++boxes), digits, 2));
        }
        pair.push_back({fraction, text(colour), depth > 1 ? draws(depth - 1, boxed, boxes) : std::vector<Branch>{}});
    }
    return pair;
}

TEST(Diagrams, TreesOfStackedFractionsKeepEveryBoxClearAndFitAPage)
{
    int boxes = 0;
    const Block boxed = treeDiagram({}, draws(2, true, boxes)).layout({narrow, 720});
    EXPECT_EQ(boxed.controls.size(), 12u);
    expectNothingTouches(boxed);
    // The first branch rises, so what it carries stands above the second's.
    EXPECT_LT(centreOf(boxed, "box1").y, centreOf(boxed, "box7").y);
    // Room is left on a page for the steps under it.
    EXPECT_LT(boxed.height, 480);

    const Block shown = treeDiagram({}, draws(3, false, boxes)).layout({narrow, 720});
    expectNothingTouches(shown);
    EXPECT_LT(shown.height, 560);
}

TEST(Diagrams, AFrequencyTreeHasBoxesForItsNodesAndWordsOnItsBranches)
{
    const Node tree = treeDiagram(answerBox("total", digits, 3), {{text("pass"), answerBox("passed", digits, 3)},
                                                                  {text("fail"), answerBox("failed", digits, 3)}});
    const Block block = tree.layout({narrow, 720});
    expectNothingTouches(block);
    EXPECT_LT(centreOf(block, "total").x, centreOf(block, "passed").x);
    EXPECT_LT(centreOf(block, "passed").y, centreOf(block, "failed").y);
}

// Each box is centred in its own region: left of, inside and right of the overlap, and under the circles.
TEST(Diagrams, AVennDiagramPutsABoxInEachRegion)
{
    VennDiagram venn{text("Even numbers"), text("Multiples of 3")};
    for (std::size_t region = 0; region < 4; ++region)
        venn.regions[region] = answerBox(vennRegionNames[region], digits, 2);
    const Block block = Node(venn).layout({narrow, 720});
    expectNothingTouches(block);
    const Point left = centreOf(block, "left"), both = centreOf(block, "both"), right = centreOf(block, "right");
    EXPECT_LT(left.x, both.x);
    EXPECT_LT(both.x, right.x);
    EXPECT_DOUBLE_EQ(left.y, both.y);
    EXPECT_GT(centreOf(block, "neither").y, both.y + 60);
}

// Sorted numbers follow the shape of a crescent, however many there are.
TEST(Diagrams, NumbersListedInARegionStayInsideIt)
{
    for (const std::size_t count : {1u, 5u, 9u}) {
        VennDiagram venn{text("A"), text("B")};
        for (std::size_t i = 0; i < count; ++i)
            for (auto& listed : venn.listed)
                listed.emplace_back(static_cast<int>(10 + i));
        const Block block = Node(venn).layout({narrow, 720});
        EXPECT_EQ(block.runs.size(), 2 + 4 * count);
        expectNothingTouches(block);
    }
}

// The angle between a tangent and a chord leaves its bisector no clear place: the circle runs through it. The label
// turns towards an arm instead, and stays inside the angle, touching nothing.
TEST(Diagrams, AnAngleLabelTurnsWithinItsAngleToStandClear)
{
    const Point vertex{0, 0}, along{110, 0}, chord = polar(150, 52);
    Figure figure(220, 200);
    figure.circle({0, 94}, 94).line({{-110, 0}, along}).line({vertex, chord}).angle(along, vertex, chord, text("520"));
    const Block block = Node(figure).layout({narrow, 800});
    expectNothingTouches(block);
    ASSERT_EQ(block.runs.size(), 1u);
    // Where the vertex lies in the block: the tangent is the one level line, the chord meets it there.
    const auto tangent = std::ranges::find_if(block.shapes, [](const Shape& shape) {
        return shape.points.size() == 2 && std::abs(shape.points[0].y - shape.points[1].y) < 1e-6;
    });
    ASSERT_NE(tangent, block.shapes.end());
    const Point at{tangent->points[0].x + 110.0 / 220 * (tangent->points[1].x - tangent->points[0].x),
                   tangent->points[0].y};
    const Point label = block.runs[0].inkBounds().centre() - at;
    const double bearing = -direction(label);
    EXPECT_GT(bearing, 0);
    EXPECT_LT(bearing, 52);
    EXPECT_LT(length(label), 110);
}

// The reflex angle of 190° at a circle's centre, with a chord just above the centre, as an angle of 85° at the rim
// draws it: the label keeps to the centre's side of the chord, beside the shaded angle that it names.
TEST(Diagrams, AnAngleLabelStandsOnItsOwnSideOfAChordNearItsArc)
{
    const auto rim = [](double degrees) { return polar(94, degrees); };
    const Point centre{0, 0}, a = rim(185), b = rim(355), p = rim(150);
    Figure figure(200, 200);
    figure.circle(centre, 94).line({a, p, b}).line({a, centre, b}).shadedAngle(b, centre, a, text("x"));
    const Block block = Node(figure).layout({narrow, 800});
    expectNothingTouches(block);
    ASSERT_EQ(block.runs.size(), 1u);
    // In the block's pixels: the chord from p to b, and the centre, where the two radii meet.
    const auto chord = std::ranges::find_if(block.shapes, [](const Shape& shape) { return shape.points.size() == 3; });
    ASSERT_NE(chord, block.shapes.end());
    const auto radii = std::next(chord);
    ASSERT_EQ(radii->points.size(), 3u);
    const Point from = chord->points[1], to = chord->points[2], middle = radii->points[1];
    const auto side = [&](Point point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    EXPECT_GT(side(block.runs[0].inkBounds().centre()) * side(middle), 0);
}

} // namespace mp

namespace mp {

// Two angles in one segment, as a circle theorem draws them: a narrow angle has no room inside its arms that is
// nearer its own arc than the chords' ends at the bottom, so its label stands behind its vertex, plainly by it.
TEST(Diagrams, ANarrowAngleLabelStandsByItsOwnVertex)
{
    for (const double given : {19.0, 24.0, 25.0, 30.0}) {
        const auto rim = [](double degrees) { return polar(94, degrees); };
        const double spread = 0.4 * (180 - given);
        const Point a = rim(270 - given), b = rim(270 + given), p = rim(90 + spread), q = rim(90 - spread);
        Figure figure(200, 200);
        figure.circle({0, 0}, 94).line({a, p, b, q, a}).angle(a, p, b, text("25°")).shadedAngle(a, q, b, text("x"));
        const Block block = Node(figure).layout({narrow, 800});
        expectNothingTouches(block);
        const auto chords =
            std::ranges::find_if(block.shapes, [](const Shape& shape) { return shape.points.size() == 5; });
        ASSERT_NE(chords, block.shapes.end());
        const auto label = std::ranges::find(block.runs, std::string("25°"), &Run::text);
        ASSERT_NE(label, block.runs.end());
        const Rect area = label->inkBounds();
        const auto from = [&](Point corner) {
            return length({std::max({area.x - corner.x, 0.0, corner.x - area.right()}),
                           std::max({area.y - corner.y, 0.0, corner.y - area.bottom()})});
        };
        // In pixels: the chords run a, p, b, q and back to a, and the arc about p has a radius of 26.
        const Point vertex = chords->points[1];
        const double fromArc = std::abs(from(vertex) - 26);
        for (const std::size_t other : {0u, 2u, 3u})
            EXPECT_LT(fromArc, from(chords->points[other])) << given << "° against corner " << other;
    }
}

// A label for the radius of a circle with tangents, as page 410 draws it: asked to look towards the corner above
// the tangent, where its arrow would cross the tangent and the circle, it takes the nearest clear place whose arrow
// crosses no line.
TEST(Diagrams, APointedLabelsArrowCrossesNoLine)
{
    Figure figure(240, 240);
    const Point top{-5, 5};
    figure.circle({0, 0}, std::sqrt(50.0), Ink::None, {Ink::Accent, 1.8})
        .line({{-9, 1}, {-1, 9}}, {Ink::Red, 1.8})
        .line({{0, 0}, top}, {Ink::Accent, 1.4})
        .line({{-9, 0}, {9, 0}})
        .line({{0, -9}, {0, 9}})
        .pointedLabel({top * 0.5, top * 0.4, top * 0.6, top * 0.3, top * 0.7}, root(maths("50")), {-1, 1.5});
    const Block block = Node(figure).layout({narrow, 800});
    expectNothingTouches(block);
    ASSERT_EQ(block.pointedLabels.size(), 1u);
    const Block::PointedLabel& label = block.pointedLabels[0];
    const auto crosses = [](Point a, Point b, Point c, Point d) {
        const auto side = [](Point p, Point q, Point r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
    };
    const Point end = label.tip - unit(label.tip - label.tail) * 1.5;
    for (const Shape& shape : block.shapes) {
        if (!shape.obstacle || std::ranges::any_of(shape.points, [&](Point p) { return length(p - label.tail) < 0.5; }))
            continue;
        for (std::size_t i = 1; i < shape.points.size(); ++i)
            EXPECT_FALSE(crosses(label.tail, end, shape.points[i - 1], shape.points[i]))
                << "the arrow crosses the line from " << shape.points[i - 1].x << ", " << shape.points[i - 1].y;
    }
    // The nearest such place is by the radius, inside the circle: the arrow is short.
    EXPECT_LT(length(label.tip - label.tail), 40);
}

} // namespace mp
