/*
 * Checks the questions on area, perimeter, enlargement and congruence in two ways. Fixed draws are
 * played in and the answers, working and marks compared with sums done by hand; then figures and
 * tables are taken from the questions themselves and their geometry is measured afresh. The second
 * kind does not lean on the stored answers: enlargements are carried out corner by corner, and
 * candidate shapes are compared with their model through scaleBetween.
 */
#include "maths/rounding.h"
#include "questions/geometry_b/area1.h"
#include "questions/geometry_b/congruence1.h"
#include "questions/geometry_b/enlargement_question.h"
#include "questions/worked_by_hand.h"
#include "sweep/sweep.h"

#include <gmock/gmock.h>

namespace mp::test {
namespace {

// How many times longer each distance between corners is in the image; 0 when they are not all in one proportion.
double scaleBetween(const std::vector<Point>& shape, const std::vector<Point>& image)
{
    // The first side sets the scale that all other distances must share. This needs at least two
    // corners, the first two apart, and both shapes listing matching corners in the same order.
    const double scale = length(image[1] - image[0]) / length(shape[1] - shape[0]);
    // Each pair of corners is taken once, diagonals included, since sides alone do not fix a
    // shape: a square and a leaning rhombus can have equal sides. Distances do not change when a
    // shape is turned or reflected, so such images still match.
    for (std::size_t a = 0; a < shape.size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
            if (!sameValue(length(image[a] - image[b]), scale * length(shape[a] - shape[b])))
                return 0;
    return scale;
}

} // namespace

TEST(Measures, AreasWorkedByHand)
{
    // A circle's radius is worked back from an area already rounded, so it comes out slightly off:
    // 153.94 ÷ π has the root 7.00004…, and the answer is 7. In area4 the second shape is a 10 by
    // 10 square with half a circle of radius 5: 100 + 39.27 = 139.27.
    expectHandWorked({
        {"area1",
         {5, 3, 8, 4, 3, 8, 9, 6, 5, 7},
         {"7.5", "22", "30", "49.0"},
         {"3.9cm", "7.5cm^2", "½ x 5 x 3", "½ x (3 + 8) x 4", "6 x 5", "7 x 7"}},
        // The digits before "…" are the value's own, cut and not rounded: π × 3.5² is 38.484510006…, and the radius
        // from 254.47, 9.0000175965….
        {"area2",
         {7, 3, 5, 7},
         {"38.48", "28.27", "7"},
         {"A different circle has an area of 153.94cm^2 to 2 decimal places.", "π x 3.5 x 3.5", "38.48451000…",
          "r = 7.00004456…"}},
        {"area2", {7, 3, 9}, {"38.48", "28.27", "9"}, {"π x 3 x 3", "Area = 28.27433388…", "r = 9.00001759…"}},
        {"area3", {6, 4, 5, 4}, {"14.14", "12.57", "8.73"}, {"π x (3) x (3) ÷ 360 x 180", "(π x 5 x 5) ÷ 360 x 40"}},
        {"area4",
         {8, 9, 5, 8, 12, 10, 6, 5, 10},
         {"78", "139.27"},
         {"28 + 50 = 78", "7 x 4 = 28", "10 x 5 = 50", "100 + 39.26990816… = 139.26990816…"}},
    });
}

TEST(Measures, PerimetersWorkedByHand)
{
    // Sides without a given length are found by subtraction: in perimeter3, 10 - 6 = 4 and 12 - 5
    // = 7. Its second shape has three straight sides of 10 and half a circle of diameter 10, so 30
    // + 15.71 = 45.71. In perimeter1 the last answer is the radius, half of 25.13 ÷ π.
    expectHandWorked({
        {"perimeter1", {7, 3, 4}, {"21.99", "18.85", "4"}, {"Circumference = π x (2 x 3)", "Diameter = 25.13 ÷ π"}},
        {"perimeter2",
         {7, 6, 5, 4},
         {"11", "9.42", "13.49"},
         {"Arc length = 11.00cm", "Circumference = 31.41592653…",
          "In this question we need to divide the circumference into 360 degrees and take 40 of them.",
          "Perimeter = Arc length + 2 x Radius = 13.49065850…"}},
        {"perimeter3",
         {12, 10, 6, 5, 10},
         {"44", "45.71"},
         {"Perimeter = 12 + 4 + 7 + 6 + 5 + 10 = 44", "Arc length = 15.70796326…", "Perimeter = 45.70796326…"}},
        {"perimeter4",
         {9, 6, 8, 7, 2, 3, 9, 4, 10, 8, 7},
         {"18", "26", "24", "28"},
         {"Total perimeter = 6 + 6 + 6 = 18cm", "Total perimeter = 7 + 3 + 7 + 9 = 26cm",
          "Total perimeter = 4 + 8 + 4 + 8 = 24cm"}},
    });
}

TEST(Measures, SimilarShapesWorkedByHand)
{
    // Enlargement answers are three scale factors, then three centres. In ratio11 areas grow by
    // the square of the factor and volumes by its cube. A cube of side 2 enlarged by 3 gives 216
    // for both volume and surface, so the second set of draws, with 15625 and 3750, is the one
    // that would show the two swapped.
    expectHandWorked({
        {"enlargement1", {1, 1, 2, 2, 4, 7}, {".5", "2", "2", "-2|0", "10|-1", "-4|6"}, {"K to J", "(10,-1)"}},
        {"enlargement2", {5, 7, 11}, {"0.25", "-.5", "-2", "0|-0", "3|0", "-1|6"}, {"C to E"}},
        {"congruence1",
         {1, 2, 1},
         {"1,3", "1,2", "3"},
         {"Which of the following transformations allow for similar shapes?"}},
        {"congruence1", {2, 3, 2}, {"2,3", "1,3", "1,2,4"}},
        {"congruence2",
         {1, 2, 5, 6, 7, 70, 90},
         {"2", "2"},
         {"Triangle A has side lengths of 5cm, 6cm and an angle of 70 degrees between them. Triangle B has side "
          "lengths of 5cm, 6cm and an angle of 70 degrees between them. Which of the following conditions best "
          "describes the congruence of triangle A and B?"}},
        {"congruence2",
         {1, 1, 5, 6, 7, 70, 90},
         {"1", "2"},
         {"Triangles A and B both have side lengths of 5cm, 6cm and 7cm. Which of the following conditions best "
          "describes the congruence of triangle A and B?"}},
        {"congruence2",
         {1, 3, 5, 6, 7, 70, 90},
         {"3", "2"},
         {"Triangle A has a side length of 5cm and angles of 70 and 90 degrees. Triangle B has a side length of 5cm "
          "and angles of 70 and 90 degrees. Which of the following conditions best describes the congruence of "
          "triangle A and B?"}},
        {"congruence2",
         {2, 4, 6, 8, 5, 60, 81},
         {"4", "3"},
         {"Triangles A and B are both right-angled. Triangle A has side lengths of 6cm and 8cm, which are its shorter "
          "sides. Triangle B has side lengths of 8cm and 10.0cm; the second is its hypotenuse, to 1 decimal place. "
          "Which of the following conditions best describes the congruence of triangle A and B?"}},
        {"ratio10",
         {5, 22, 5, 3, 2},
         {"2.2", "3"},
         {"11 ÷ 5", "What is the missing length, x, of the small shape?", "x = 6.6 ÷ 2.2", "x = 3"}},
        {"ratio11",
         {3, 2, 4, 5},
         {"80", "216", "216"},
         {"A pentagon with an area of 5cm^2 is enlarged by a scale factor of 4. What is the area of the enlarged "
          "shape?",
          "A cube with side length 2cm is enlarged by a scale factor of 3. What is the enlarged volume and surface "
          "area of the cube now?",
          "5 x 4^2", "8 x 3^3", "8 x 27 = 216", "24 x 9 = 216"}},
        {"ratio11", {5, 5, 9, 5}, {"405", "15625", "3750"}},
    });
}

TEST(Measures, RoughHalfFilledAndOverfullAnswersAreCrossed)
{
    // 38.48 cut to one decimal place and 28.27 given to three are both wrong: the answer has to be
    // to exactly the two places asked for.
    EXPECT_EQ(marksFor("area2", {7, 3, 7}, {"38.5", "28.274", "7.2"}), "XXX");
    // A centre with one coordinate missing is wrong, but with both missing it is blank.
    EXPECT_EQ(marksFor("enlargement2", {6, 3, 1}, {"0.5", "0.5", "", "0|", "|", "2|6"}), "XT-X-X");
    // Ticking everything earns nothing: the last part wants 1,2,4, and the extra 3 spoils it.
    EXPECT_EQ(marksFor("congruence1", {1, 1, 2}, {"1,2,3", "", "1,2,3,4"}), "X-X");
}

TEST(Measures, ImpossibleShapesAreDrawnAgain)
{
    // In congruence2 the sides 5, 10 and 5 come first, but 5 + 5 is no more than 10, so they make
    // no triangle and 5, 9 and 5 are drawn instead.
    expectHandWorked({
        // A slope that would show as its own height, then a slope of 4cm for a height of 4cm.
        {"area1", {2, 5, 6, 4, 7, 2, 2, 6, 4, 3, 4, 5, 3, 4, 2}, {"12", "8", "12", "4"}},
        {"congruence2",
         {1, 1, 5, 10, 5, 5, 9, 5, 60, 81},
         {"1", "2"},
         {"Triangles A and B both have side lengths of 5cm, 9cm and 5cm. Which of the following conditions best "
          "describes the congruence of triangle A and B?"}},
    });
}

TEST(Measures, PerimeterFiguresShowNoSpareLength)
{
    std::vector<std::string> labels;
    for (const NamedText& each : seededQuestion("perimeter4", 1)()->texts())
        if (each.name.starts_with("value"))
            labels.push_back(each.name);
    // value1, value3, value5 and value9 must not appear. In the draws worked by hand above, the
    // first, third, fifth and ninth numbers enter none of the sums: 6 + 6 + 6 uses the second, and
    // 7 + 3 + 7 + 9 the fourth, sixth and seventh. A label shown twice fails as well.
    EXPECT_THAT(labels,
                testing::UnorderedElementsAre("value2", "value4", "value6", "value7", "value8", "value10", "value11"));
}

TEST(Measures, TheAreaTrapeziumIsNeverDrawnIsosceles)
{
    for (int seed = 1; seed <= 2000; ++seed) {
        const auto question = seededQuestion("area1", seed)();
        // The cast to a reference throws if the key ever makes another type, so the test fails
        // instead of reading the wrong object.
        const std::vector<Point> corners = dynamic_cast<area1&>(*question).trapezium().corners;
        // With corner 0 at x = 0, corners[3].x is the overhang on the left and corners[1].x -
        // corners[2].x the one on the right. Equal overhangs make an isosceles trapezium; the
        // margin also rules out shapes that only look like one.
        EXPECT_GT(std::abs(corners[3].x - (corners[1].x - corners[2].x)), 0.05) << seed;
    }
}

TEST(Measures, EveryEnlargementHoldsOnTheGrid)
{
    for (const char* key : {"enlargement1", "enlargement2"}) {
        const auto question = seededQuestion(key, 1)();
        for (const auto& [from, to, factor, centre] : dynamic_cast<EnlargementQuestion&>(*question).scenarios)
            for (int corner = 0; corner < 3; ++corner)
                EXPECT_EQ(centre + (EnlargementQuestion::triangle(from)[corner] - centre) * factor,
                          EnlargementQuestion::triangle(to)[corner])
                    << from << " to " << to;
    }
}

TEST(Measures, TheRightCandidatesAreThoseThatMatchTheModel)
{
    for (const bool congruent : {true, false})
        for (const auto& picture : congruent ? congruence1::congruentPictures : congruence1::similarPictures) {
            std::string matching;
            for (int position = 1; position <= 3; ++position) {
                const double scale = scaleBetween(picture.model, picture.candidates[position - 1]);
                // Congruent means a scale of 1. Similar takes any scale above 0, a same-sized copy
                // included, and so leaves out the 0 that scaleBetween gives for shapes out of
                // proportion.
                if (congruent ? sameValue(scale, 1) : scale > 0)
                    matching += (matching.empty() ? "" : ",") + std::to_string(position);
            }
            // Positions count from 1 and are joined in rising order, so the stored answer must be
            // written the same way, as "1,3" and not "3,1".
            EXPECT_EQ(matching, picture.right);
        }
}

} // namespace mp::test
