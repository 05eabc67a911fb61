/*
 * Pins down the questions on angles, polygons, bearings, solids, loci and circle parts by fixing
 * their random draws, so that each answer can be worked out by hand beforehand. Tables of rows go
 * through expectHandWorked, and single entries go through marksFor, which gives one letter for
 * each part: T for right, X for wrong and - for blank. Other tests create a question or diagram
 * themselves, lay it out with EvenMetrics and measure the shapes and labels that come back. Draws
 * are used in the order listed, so a question that draws more, fewer or in another order changes
 * what a row means.
 */
#include "questions/worked_by_hand.h"

#include "questions/geometry_a/circle_diagram.h"
#include "questions/registry.h"
#include "sheet/even_metrics.h"
#include "sheet/figure.h"
#include "sweep/entries.h"
#include "sweep/sweep.h"
#include "worked/worked_solution_steps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mp::test {

TEST(Angles, AnswersWorkedByHand)
{
    // A row holds the question's key, its draws, one entry for each part and, where given, texts
    // that must be shown. For polygons1, the first four draws leave 540 - 100 - 105 - 108 - 104 =
    // 123, and the next five leave 720 - 563 = 157. In the parallellines rows the first draw is
    // also the number of the reason after the bar, and in the circletheorem rows it is the second
    // answer. The polygons2 row that starts 9, 9 is answered from the 6 and 7 after that equal
    // pair.
    expectHandWorked({
        {"angles1", {35, 48, 22, 1, 80}, {"97", "68", "60", "20"}, {"180 - 35 - 48", "180 -  90 - 22", "180 - 2 x 80"}},
        {"angles1", {50, 50, 30, 2, 45, 15}, {"80", "60", "60", "75"}, {"(180 - 30) ÷ 2"}},
        {"angles2", {42, 150, 131, 144}, {"138", "120", "85"}, {"360 - 90 - 150", "360 - 131 - 144"}},
        {"parallellines",
         {1, 35, 70},
         {"35|1", "70", "70", "110"},
         {"w is 35° since it is alternate to 35°.", "y is an alternate angle with 70°.",
          "z is 110° since y + z = 180° on a straight line, so z = 180° - 70°."}},
        {"parallellines", {4, 100, 20}, {"80|4", "20", "20", "160"}, {"w is 80° since it is co-interior with 100°."}},
        {"parallellines",
         {5, 25, 95},
         {"155|5", "95", "95", "85"},
         {"w is 155° since it is on a straight line with 25°."}},
        {"circletheorem", {1, 40, 25, 70}, {"40", "1", "25", "4"}},
        {"circletheorem",
         {2, 40, 25, 70},
         {"280", "2", "25", "3"},
         {"Therefore x = 2 x 140 = 280", "Therefore x = 180 - 155 = 25"}},
        {"circletheorem", {3, 40, 25, 70}, {"40", "3", "20", "5"}, {"Therefore x = 180 - 90 - 70 = 20"}},
        {"circletheorem", {4, 40, 25, 70}, {"40", "4", "25", "1"}},
        {"circletheorem", {5, 40, 25, 70}, {"50", "5", "310", "2"}, {"y = 180 - 25 = 155"}},
        {"polygons1",
         {100, 105, 108, 104, 120, 110, 115, 100, 118},
         {"123", "157"},
         {"x = 123°", "540 - 100 - 105 - 108 - 104 = 123", "(6 - 2) x 180 = 4 x 180 = 720"}},
        {"polygons2",
         {7, 8},
         {"7", "128.57", "8"},
         {"The interior angle sum of a regular polygon is 900.",
          "In a different regular polygon, an interior angle is 135.0, to 1 decimal place.", "900 ÷ 7 = 128.57 to 2dp",
          "360 ÷ 45 = 8 to the nearest integer"}},
        {"polygons2", {9, 9, 6, 7}, {"6", "120", "7"}, {"180 - 128.6 = 51.4"}},
        {"polygons3",
         {160, 7},
         {"20", "7", "51"},
         {"A different regular polygon has an interior angle of 129 degrees, rounded to the nearest integer. What is "
          "the exterior angle?",
          "[ ]°  to the nearest degree", "360 ÷ 51 = 7.058823529…"}},
        {"bearings1",
         {45, 275, 100},
         {"225", "95", "280"},
         {"Town A is on a bearing of 045 degrees from B. What is the bearing of B from A?",
          "X is on a bearing of 100 degrees from Y. What is the bearing from X to Y?", "\n095\n", "095°"}},
        {"bearings2",
         {45, 5, 315, 5},
         {"707"},
         {"707.11", "A ship leaves from buoy A on a bearing of 045 degrees travelling for 500m."}},
        {"bearings2", {30, 8, 330, 3}, {"700"}, {"700.00"}},
    });
}

TEST(Shapes, AnswersWorkedByHand)
{
    // Where the draws choose a picture, the answer need not be the draw itself: loci1 gives 2 for
    // draw 1 and 1 for draw 2. The shapeprops4 answers are vertices, edges and faces in that
    // order, so a triangular prism is 6, 9, 5. In the first row the equal pair 2, 2 is passed over
    // and 1, 3 is used.
    expectHandWorked({
        {"shapeprops1",
         {2, 2, 1, 3},
         {"1", "3"},
         {"Opposite angles are equal and adjacent angles are supplementary", "2 pairs of adjacent angles sum to 180°"}},
        {"shapeprops1", {2, 4}, {"2", "4"}, {"Opposite angles are equal and adjacent angles sum to 180°", "5 sides"}},
        {"shapeprops1",
         {3, 2},
         {"3", "2"},
         {"1 pair of parallel sides", "2 pairs of adjacent angles sum to 180°",
          "Opposite angles are equal and adjacent angles sum to 180°"}},
        {"shapeprops2", {2}, {"2"}, {"Circular cross section"}},
        {"shapeprops3", {1}, {"4", "4"}},
        {"shapeprops3",
         {2},
         {"1", "1"},
         {"How many lines of symmetry does an isosceles trapezium have?", "1 line of symmetry"}},
        {"shapeprops3", {3}, {"0", "2"}, {"0 lines of symmetry", "Order 2 rotational symmetry"}},
        {"shapeprops3", {4}, {"5", "5"}},
        {"shapeprops4", {1}, {"6", "9", "5"}},
        {"shapeprops4", {2}, {"0", "2", "3"}, {"A cylinder has 0 vertices"}},
        {"shapeprops4", {3}, {"5", "8", "5"}, {"A square based pyramid has 8 edges"}},
        {"shapeprops5", {1}, {"1"}},
        {"shapeprops5", {3}, {"4"}},
        {"plan1",
         {1},
         {"1"},
         {"The solid in the question is a square-based pyramid. From above you see its square base, with its four "
          "sloping edges meeting at the top in the middle: the first drawing. The triangle is its front elevation.",
          "The first drawing"}},
        {"plan1",
         {2},
         {"2"},
         {"The solid in the question is a triangular prism lying on one of its rectangles. From above you see a "
          "rectangle, with the top edge running down its middle: the second drawing. The triangle is its front "
          "elevation.",
          "The second drawing"}},
        {"loci1", {1}, {"2"}, {"Which of the following two animations correctly shows how to draw an angle bisector?"}},
        {"loci1",
         {2},
         {"1"},
         {"Which of the following two animations correctly shows how to draw a perpendicular bisector?"}},
        {"loci2", {1}, {"3"}, {"All points equidistant from A and B."}},
        {"loci2", {2}, {"2"}},
        {"loci2", {3}, {"4"}},
        {"circlevocab1", {1, 2, 5, 5, 3, 4}, {"3", "4"}, {"... a pizza slice part of a circle ..."}},
    });
}

TEST(Angles, ParallelLinesWantTheAngleAndItsReason)
{
    // The angle is 180 - 100 = 80 and its reason is number 4. An angle without a reason is wrong,
    // not blank, and the three parts given no entry stay blank.
    EXPECT_EQ(marksFor("parallellines", {4, 100, 20}, {"80|"}), "X---");
    // The right angle with another reason earns nothing.
    EXPECT_EQ(marksFor("parallellines", {4, 100, 20}, {"80|5"}), "X---");
    // A reason chosen beside an empty angle box leaves the whole part blank.
    EXPECT_EQ(marksFor("parallellines", {4, 100, 20}, {"|4"}), "----");
    // The angle is compared by value, so 80.0 is as good as 80.
    EXPECT_EQ(marksFor("parallellines", {4, 100, 20}, {"80.0|4"}), "T---");
}

TEST(Angles, TheExteriorAngleIsAskedStraightAfterItsSentence)
{
    RandomSource random(1);
    const auto inputs = createQuestion("polygons3", random)->inputs();
    // Box 3 comes before box 2, so the order of the inputs, not the number in the name, decides
    // which part an entry answers. Sorting the boxes by name would swap the two.
    EXPECT_EQ(inputs.at(1)->name, "U3fqu11ansbox3");
    EXPECT_EQ(inputs.at(2)->name, "U3fqu11ansbox2");
}

// The regular polygon of the later parts is drawn whole, every side of its fill stroked, not as the part of a polygon
// that the first part shows.
TEST(Angles, TheRegularPolygonIsDrawnWhole)
{
    const EvenMetrics metrics;
    RandomSource random(1, {160, 7});
    // The 7 is the number of sides, which the pages below must draw.
    const auto question = createQuestion("polygons3", random);
    for (const int number : {247, 248}) {
        // The page may come back empty, so it is asserted before it is used.
        const auto page = WorkedSolutionSteps::runanswersetup(number, *question);
        ASSERT_TRUE(page);
        int polygons = 0;
        // Only closed shapes in the outline's ink count, which passes over open lines and fills
        // without that stroke.
        for (const Shape& shape : page->layout(metrics).shapes)
            if (shape.closed && shape.pen.ink == outlinePen.ink) {
                // A closed shape joins its last point to its first, so seven sides need seven
                // points and no repeated one.
                EXPECT_EQ(shape.points.size(), 7u) << "page " << number;
                EXPECT_EQ(shape.fill, Ink::Tint) << "page " << number;
                ++polygons;
            }
        // Without this count the test would pass on a page that has no matching polygon at all.
        EXPECT_EQ(polygons, 1) << "page " << number;
    }
}

TEST(Shapes, ACrossedChoiceIsCorrectedByItsWordsOrItsPictureNumber)
{
    // Naming std::pair in the first item settles the type, which lets the later ones be plain
    // braces.
    for (const auto& [key, correction] : {std::pair{"shapeprops2", "Sphere"}, {"shapeprops5", "4"}, {"loci2", "4"}}) {
        RandomSource random(1, {3});
        const auto question = createQuestion(key, random);
        answerEveryPart(*question, Answering::Wrong);
        // The correction must stay empty until the question is marked, so it is read once before
        // the button press and once after it.
        EXPECT_EQ(question->parts().front().correction(), "");
        question->markitbuttonpress();
        EXPECT_EQ(question->parts().front().correction(), correction);
    }
}

TEST(Shapes, OnlyACurvedSolidIsToldThatItsCurvedSurfaceCounts)
{
    // Solid 2 is the cylinder, whose 3 faces are two circles and the curved surface; 1 and 3 have
    // flat faces only.
    for (const auto& [solid, told] : {std::pair{1, false}, {2, true}, {3, false}}) {
        RandomSource random(1, {solid});
        const auto question = createQuestion("shapeprops4", random);
        bool found = false;
        for (const NamedText& shown : question->texts())
            found = found || shown.text.find("curved surface") != std::string::npos;
        // Checked after all the texts have been read, because for the flat solids it is the
        // absence of the words that matters.
        EXPECT_EQ(found, told) << "solid " << solid;
    }
}

// The chords from the given angle's vertex keep clear of the reflex angle at the centre, so that its arc is whole and
// its label stands on the same side of both chords as the arc it names.
TEST(Angles, TheChordsKeepClearOfTheReflexAngleAtTheCentre)
{
    const EvenMetrics metrics;
    CircleDiagram diagram{CircleTheorem::AngleAtCentre};
    // Every whole degree the diagram allows is tried, since a clash of labels may show at a few
    // angles only.
    for (diagram.given = diagram.narrowest(); diagram.given <= diagram.widest(); ++diagram.given) {
        const Block figure = diagram.figure().layout({metrics, 800});
        const Shape* rim = nullptr;
        const Shape* wedge = nullptr;
        for (const Shape& shape : figure.shapes) {
            // The fill tells the two closed shapes apart: tint for the circle, shade for the
            // sector at its centre.
            if (shape.closed && shape.fill == Ink::Tint)
                rim = &shape;
            if (shape.closed && shape.fill == Ink::Shade)
                wedge = &shape;
        }
        ASSERT_TRUE(rim && wedge) << diagram.given;
        // The leftmost and rightmost points of the rim end a horizontal diameter, so their
        // midpoint is the centre and half their distance is the radius.
        const auto [left, right] = std::ranges::minmax(rim->points, {}, &Point::x);
        const Point centre = midpoint(left, right);
        const double radius = (right.x - left.x) / 2;
        double arc = 0;
        // The sector's corner at the centre adds nothing to the maximum, which is therefore the
        // radius of the arc.
        for (const Point point : wedge->points)
            arc = std::max(arc, length(point - centre));
        // The open line A, P, B whose middle corner is on the rim, not at the centre.
        const Shape* chords = nullptr;
        for (const Shape& shape : figure.shapes)
            if (!shape.closed && shape.points.size() == 3 && std::abs(length(shape.points[1] - centre) - radius) < 1)
                chords = &shape;
        ASSERT_NE(chords, nullptr) << diagram.given;
        // A missing label gets a box about a million units away, so for x the distance check below
        // fails instead of reading past the end of the runs.
        const auto labelled = [&](const char* name) {
            const auto found = std::ranges::find(figure.runs, name, &mp::Run::text);
            return found == figure.runs.end() ? Rect{-1e6, -1e6} : found->inkBounds();
        };
        const Rect x = labelled("x");
        // Clamping the centre to the box of x gives the box's nearest point to it, or the centre
        // itself if it lies inside.
        const Point nearest{std::clamp(centre.x, x.x, x.right()), std::clamp(centre.y, x.y, x.bottom())};
        EXPECT_LT(length(nearest - centre), arc + 12) << diagram.given << "°: x stands away from its arc";
        // The middle point is P, so ends 0 and 2 give the two chords from it.
        for (const int end : {0, 2}) {
            const Point p = chords->points[1], q = chords->points[end];
            const Point across = perpendicular(unit(q - p));
            // This distance is signed: its size is how far the centre lies from the chord's line,
            // and its sign tells on which side.
            const double fromCentre = dot(centre - p, across);
            // The line must miss the arc by more than 4, whichever side the centre is on.
            EXPECT_GT(std::abs(fromCentre), arc + 4) << diagram.given << "° at P, chord " << end;
            // The labels of the centre and of x stand on the centre's side of the chord, not across it.
            for (const Rect label : {x, labelled("O")}) {
                // The extra parentheses keep the comma inside the braces from splitting the
                // macro's arguments.
                EXPECT_FALSE((Shape{{p, q}}.crosses(label))) << diagram.given << "° at P, chord " << end;
                // Two distances of the same sign multiply to more than 0, so a label across the
                // chord from the centre gives a negative product and fails.
                EXPECT_GT(dot(label.centre() - p, across) * fromCentre, 0) << diagram.given << "° at P, chord " << end;
            }
        }
        for (const mp::Run& run : figure.runs)
            if (run.text.starts_with(std::to_string(diagram.given))) {
                // The given angle's label is widened by 2 on its box, so a near touch with x fails
                // as well as an overlap.
                EXPECT_FALSE(run.inkBounds().grown(2).overlaps(x)) << diagram.given;
            }
        EXPECT_TRUE(figure.leftOut.empty()) << diagram.given;
    }
}

// Where the labels of narrow angles at the rim once stood far out along their bisectors, inside the angle at the
// chords' far ends: each now stands nearer its own arc than any other corner, in no other corner's angle.
TEST(Angles, EveryAngleLabelOfACircleTheoremStandsByItsOwnArc)
{
    // Other faults that these seeds may report are passed over here; only those that speak of an
    // angle's label fail the test.
    for (const int seed : {27182, 6, 7, 11})
        for (const std::string& fault : layoutFaults(seededQuestion("circletheorem", seed), EvenMetrics()))
            EXPECT_EQ(fault.find("angle's label"), std::string::npos) << "seed " << seed << ": " << fault;
}

TEST(Angles, AHexagonNeverHasAStraightCorner)
{
    // Four draws leave the pentagon 540 - 390 = 150. The next five add up to 540, which would
    // leave the hexagon 720 - 540 = 180, a straight corner, so they are drawn again: 109 and four
    // 108s make 541 and leave 179.
    EXPECT_EQ(
        marksFor("polygons1", {100, 100, 100, 90, 108, 108, 108, 108, 108, 109, 108, 108, 108, 108}, {"150", "179"}),
        "TT");
}

TEST(Angles, BearingsAreReadAsTheyAreWritten)
{
    // The answers are 45 + 180 = 225, 275 - 180 = 95 and 95 + 180 = 275. A decimal is not cut to
    // fit, but a leading zero and words after the number do no harm.
    EXPECT_EQ(marksFor("bearings1", {45, 275, 95}, {"225.7", "095", "275 degrees"}), "XTT");
    // Legs of 500 m on bearings 045 and 315 are at right angles, so the distance is 500√2 ≈
    // 707.107. Entries up to 50 m away are right, from about 657.107 to 757.107, and these lie
    // just inside.
    for (const char* within : {"657.2", "757.1", "707.1067811865476"})
        EXPECT_EQ(marksFor("bearings2", {45, 5, 315, 5}, {within}), "T");
    // These miss the same limits by less than a tenth of a metre.
    for (const char* beyond : {"657.1", "757.2"})
        EXPECT_EQ(marksFor("bearings2", {45, 5, 315, 5}, {beyond}), "X");
    // Exactly 50 m from 700 m.
    for (const char* edge : {"650", "750"})
        EXPECT_EQ(marksFor("bearings2", {30, 8, 330, 3}, {edge}), "T");
}

} // namespace mp::test
