#include "questions/geometry_b/prism_solids.h"
#include "questions/geometry_b/transformation_grid.h"
#include "questions/geometry_b/vector4.h"
#include "questions/registry.h"
#include "questions/worked_by_hand.h"
#include "sheet/even_metrics.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include <gtest/gtest.h>

namespace mp::test {

TEST(SolidsAndTransformations, VolumesAndSurfaceAreasWorkedByHand)
{
    expectHandWorked({
        // Edges 2, 5 and 7; the smallest prism, 11 long on the 3-8-5 triangle; a cylinder 2 across and 5 high.
        {"volume1",
         {2, 5, 7, 1, 11, 2, 5},
         {"70.00", "132", "15.710"},
         {"Volume = (2 x 5) x 7", "Volume = (½ x 3 x 8) x 11", "Volume = π x 5", "Volume = 15.707… ≈ 15.71cm^3"}},
        {"surfacearea1",
         {2, 5, 7, 1, 11, 2, 5},
         {"118", "222.0", "37.7"},
         {"Area of 2 A faces = 2 x (2 x 5) = 20", "Area of face B = 8 x 11 = 88",
          "Area of 2 C faces = 2 x (11 x 5) = 110", "2π + 10π = 12π = 37.699… ≈ 37.70cm^2"}},
        {"surfacearea1",
         {4, 9, 9, 3, 25, 6, 10},
         {"306", "1370", "245.04"},
         {"Total surface area = 72 + 72 + 162 = 306", "Area of 2 A faces = 2 x (½ x 24 x 5) = 120"}},
        // The cone's slant height follows from its radius and height: √(2² + 2²) is 2.8 to 1 place.
        {"volume2",
         {7, 4, 2, 2, 2, 10},
         {"8.38", "33.51", "6.67"},
         {"2.8cm", "Volume = 1/3 x 4π x 2", "Volume = 8.377… ≈ 8.38cm^3", "Volume = 4/3 x 8π",
          "Volume = 33.510… ≈ 33.51cm^3", "Volume = 1/3 x 20", "Volume = 6.666… ≈ 6.67cm^3"}},
        {"volume2",
         {9, 6, 3, 6, 9, 19},
         {"28.27", "904.78", "57"},
         {"4.2cm", "Volume = 57cm^3", "57.00cm^3", "Base area 9cm^2"}},
        // And its height from the slant height: √(7² - 2²) is 6.7.
        {"surfacearea2",
         {7, 4, 2, 2},
         {"56.55", "50.27"},
         {"6.7cm", "π x 2 x (2 + 7)", "π x 18 = 56.548… ≈ 56.55cm^2", "16π = 50.265… ≈ 50.27cm^2"}},
        {"surfacearea2", {9, 6, 3, 6}, {"113.10", "452.39"}, {"8.5cm", "π x 144"}},
        {"volume3",
         {2, 2},
         {"58.64"},
         {"Use the π key of your calculator, not 3.14 or 3.142, and give the answer to 2 decimal places.",
          "4 ÷ 2 = 2cm", "Volume of frustum = 56π ÷ 3 = 58.643… ≈ 58.64cm^3"}},
        {"volume3", {8, 5}, {"25970.5"}, {"40cm", "radius 25cm", "Volume of frustum = (25000π ÷ 3) - (200π ÷ 3)"}},
    });
}

// The prism's height is labelled inside its front triangle, beside the height, at the question's size and the page's;
// the base, which no view shows, is lettered off the solid rather than on a face that is seen.
TEST(SolidsAndTransformations, ThePrismsLabelsStandByWhatTheyName)
{
    const EvenMetrics metrics(9);
    RandomSource random(1, {2, 5, 7, 1, 11, 2, 5});
    const auto question = createQuestion("surfacearea1", random);
    const auto& q = dynamic_cast<const PrismSolids&>(*question);
    const auto inside = [](Point point, const std::vector<Point>& corners) {
        bool in = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
            if ((corners[i].y > point.y) != (corners[j].y > point.y) &&
                point.x < corners[j].x +
                              (corners[i].x - corners[j].x) * (point.y - corners[j].y) / (corners[i].y - corners[j].y))
                in = !in;
        return in;
    };
    for (const Point size : {Point{210, 125}, Point{300, 190}}) {
        const Block figure = Node(q.prismFigure(true).fittedTo(size.x, size.y)).layout({metrics, 800});
        std::vector<std::vector<Point>> faces; // the faces in view, filled
        const Shape* height = nullptr;
        for (const Shape& shape : figure.shapes) {
            if (shape.closed && shape.fill == Ink::Tint)
                faces.push_back(shape.points);
            if (!shape.closed && shape.pen.dashed && shape.points.size() == 2 &&
                std::abs(shape.points[0].x - shape.points[1].x) < 1e-6)
                height = &shape;
        }
        ASSERT_NE(height, nullptr);
        const std::vector<Point>* front = nullptr;
        for (const auto& face : faces)
            if (face.size() == 3)
                front = &face;
        ASSERT_NE(front, nullptr);
        const auto run = [&](const std::string& words) {
            const auto found = std::ranges::find(figure.runs, words, &mp::Run::text);
            return found == figure.runs.end() ? Rect{-1e6, -1e6} : found->inkBounds();
        };
        const Rect label = run("3cm");
        const double heightX = height->points[0].x;
        EXPECT_GT(label.x, heightX) << size.x;
        EXPECT_LT(label.x, heightX + 12) << size.x;
        for (const Point corner : {Point{label.x, label.y}, Point{label.right(), label.y},
                                   Point{label.x, label.bottom()}, Point{label.right(), label.bottom()}})
            EXPECT_TRUE(inside(corner, *front)) << size.x;
        const Point letter = run("B").centre();
        for (const auto& face : faces)
            EXPECT_FALSE(inside(letter, face)) << size.x;
    }
}

// Each face of the cuboid is lettered on that face, clear of every edge, hidden or not, for every cuboid drawn.
TEST(SolidsAndTransformations, TheCuboidsLettersStandOnTheirFaces)
{
    const EvenMetrics metrics(9);
    const auto inside = [](Point point, const std::vector<Point>& corners) {
        bool in = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
            if ((corners[i].y > point.y) != (corners[j].y > point.y) &&
                point.x < corners[j].x +
                              (corners[i].x - corners[j].x) * (point.y - corners[j].y) / (corners[i].y - corners[j].y))
                in = !in;
        return in;
    };
    for (int height = 2; height <= 4; ++height)
        for (int width = 5; width <= 9; ++width)
            for (int depth = 7; depth <= 9; ++depth) {
                RandomSource random(1, {height, width, depth, 1, 11, 2, 5});
                const auto question = createQuestion("surfacearea1", random);
                const auto& q = dynamic_cast<const PrismSolids&>(*question);
                const Block figure = Node(q.cuboidFigure(true).fittedTo(300, 190)).layout({metrics, 800});
                // The faces in view: the front, whose corners share two x values, then the side and the top.
                std::vector<std::vector<Point>> faces;
                for (const Shape& shape : figure.shapes)
                    if (shape.closed && shape.fill == Ink::Tint)
                        faces.push_back(shape.points);
                ASSERT_EQ(faces.size(), 3u);
                const auto rightmost = [](const std::vector<Point>& face) {
                    return std::ranges::max(face, {}, &Point::x).x + std::ranges::min(face, {}, &Point::x).x;
                };
                const auto topmost = [](const std::vector<Point>& face) {
                    return std::ranges::min(face, {}, &Point::y).y + std::ranges::max(face, {}, &Point::y).y;
                };
                const auto side = std::ranges::max_element(faces, {}, rightmost);
                const auto top = std::ranges::min_element(faces, {}, topmost);
                std::vector<Point> front;
                for (const auto& face : faces)
                    if (&face != &*side && &face != &*top)
                        front = face;
                const std::pair<const char*, const std::vector<Point>*> letters[] = {
                    {"A", &front}, {"B", &*side}, {"C", &*top}};
                for (const auto& [letter, face] : letters) {
                    const auto run = std::ranges::find(figure.runs, std::string(letter), &mp::Run::text);
                    ASSERT_NE(run, figure.runs.end());
                    const Rect box = run->inkBounds();
                    for (const Point corner : {Point{box.x, box.y}, Point{box.right(), box.y},
                                               Point{box.x, box.bottom()}, Point{box.right(), box.bottom()}})
                        EXPECT_TRUE(inside(corner, *face)) << letter << " " << height << width << depth;
                    for (const Shape& shape : figure.shapes) {
                        if (!shape.closed) {
                            EXPECT_FALSE(shape.touches(box)) << letter << " " << height << width << depth;
                        }
                    }
                }
            }
}

// Each end of the cylinder is lettered by an arrow from its letter onto that end: the thin top by a solid one, the
// base, which lies behind the curved face, by a dashed one.
TEST(SolidsAndTransformations, TheCylindersEndsAreLetteredOnThem)
{
    const EvenMetrics metrics(9);
    for (const std::vector<int>& draws : {std::vector{2, 5, 7, 1, 11, 2, 10}, std::vector{2, 5, 7, 1, 11, 6, 5}}) {
        RandomSource random(1, draws);
        const auto question = createQuestion("surfacearea1", random);
        const auto& q = dynamic_cast<const PrismSolids&>(*question);
        const Block figure = Node(q.cylinderFigure(true).fittedTo(300, 190)).layout({metrics, 800});
        const auto outline = std::ranges::find_if(figure.shapes, [](const Shape& s) { return s.closed; });
        ASSERT_NE(outline, figure.shapes.end());
        const auto [left, right] = std::ranges::minmax(outline->points, {}, &Point::x);
        const auto [top, bottom] = std::ranges::minmax(outline->points, {}, &Point::y);
        // The front of the top's rim, and the back of the base's, dashed.
        double topRim = 0, baseRim = 1e9;
        for (const Shape& shape : figure.shapes)
            if (!shape.closed && shape.points.size() > 2)
                for (const Point point : shape.points)
                    (shape.pen.dashed ? baseRim = std::min(baseRim, point.y) : topRim = std::max(topRim, point.y));
        std::vector<Point> letters;
        for (const mp::Run& run : figure.runs)
            if (run.text == "A")
                letters.push_back(run.inkBounds().centre());
        ASSERT_EQ(letters.size(), 2u) << draws[5];
        // Where an arrow from beside that letter lands, if it has one.
        const auto landing = [&](Point letter, bool dashed) -> std::optional<Point> {
            for (const Shape& shape : figure.shapes)
                if (!shape.closed && shape.points.size() == 2 && shape.pen.dashed == dashed &&
                    length(shape.points[0] - letter) < 20)
                    return shape.points[1];
            return std::nullopt;
        };
        const auto [upper, lower] = std::ranges::minmax(letters, {}, &Point::y);
        const auto onTop = landing(upper, false), onBase = landing(lower, true);
        ASSERT_TRUE(onTop && onBase) << draws[5];
        EXPECT_GT(onTop->x, left.x + 2);
        EXPECT_LT(onTop->x, right.x - 2);
        EXPECT_GT(onTop->y, top.y + 1);
        EXPECT_LT(onTop->y, topRim - 1);
        EXPECT_GT(onBase->x, left.x + 2);
        EXPECT_LT(onBase->x, right.x - 2);
        EXPECT_GT(onBase->y, baseRim + 1);
        EXPECT_LT(onBase->y, bottom.y - 1);
    }
}

TEST(SolidsAndTransformations, OnlyTheTwoPlaceValueIsRight)
{
    // Whole answers take any trailing zeros; π of 3.14 or 3.142, a rougher or a finer value, and junk are wrong.
    EXPECT_EQ(marksFor("volume1", {2, 5, 7, 1, 11, 2, 5}, {"70.000", "", "15.70"}), "T-X");
    EXPECT_EQ(marksFor("volume1", {2, 5, 7, 1, 11, 2, 5}, {"-70", "12.3.4", "15.708"}), "XXX");
    EXPECT_EQ(marksFor("volume1", {2, 5, 7, 1, 11, 2, 5}, {"-", ".", "15.7"}), "XXX");
    EXPECT_EQ(marksFor("surfacearea2", {7, 4, 2, 2}, {"56.52", "50.24"}), "XX");
    EXPECT_EQ(marksFor("volume3", {2, 2}, {""}), "-");
}

TEST(SolidsAndTransformations, TransformationsWorkedByHand)
{
    // B to F are options 1 to 5; the lines are x = 1, y = 1, y = x and y = -x.
    expectHandWorked({
        {"transformations1",
         {1, 1, 1},
         {"1", "2", "0|0"},
         {"Which of the shapes on the grid is a reflection of shape A in the y-axis? Please select:"}},
        {"transformations1",
         {2, 2, 3},
         {"3", "4", "1|2"},
         {"What is the centre of rotation that maps shape A onto shape C?", "(1, 2)"}},
        {"transformations1", {2, 2, 2}, {"3", "4", "-0|0.0"}},
        {"transformations2", {1}, {"5"}},
        {"transformations2", {2}, {"2"}},
        {"transformations2",
         {3},
         {"5"},
         {"Shape E is reflected in the x axis and then rotated around 180 degrees around the point (0,1). Select the "
          "letter that represents the resulting image."}},
        {"transformations2", {4}, {"4"}},
        {"transformations2", {5}, {"2"}},
        {"transformations2",
         {6},
         {"1"},
         {"Shape C is rotated 180 degrees around the point (0,2) then reflected in the line x = -1. Select the letter "
          "that represents the resulting image."}},
    });
}

TEST(SolidsAndTransformations, ACentreIsJudgedAsAWhole)
{
    // One box filled is wrong, not blank; a centre cut to whole numbers is another centre.
    EXPECT_EQ(marksFor("transformations1", {1, 1, 3}, {"", "1", "1|"}), "-XX");
    EXPECT_EQ(marksFor("transformations1", {1, 1, 3}, {"2", "2", "1.9|2.5"}), "XTX");
    EXPECT_EQ(marksFor("transformations1", {1, 1, 1}, {"1", "", "-|."}), "T-X");
    EXPECT_EQ(marksFor("transformations1", {1, 1, 1}, {"1", "", "|"}), "T--");
}

namespace {

using Move = std::function<Point(Point)>;

// The letters of the shapes that the moves, one after the other, carry the shape onto, whatever its corners' order.
std::string imagesOf(const SixShapes& shapes, char letter, const std::vector<Move>& moves)
{
    std::set<std::pair<double, double>> image;
    for (Point corner : shapes[letter - 'A']) {
        for (const Move& move : moves)
            corner = move(corner);
        image.insert({corner.x, corner.y});
    }
    std::string found;
    for (char other = 'A'; other <= 'F'; ++other) {
        std::set<std::pair<double, double>> corners;
        for (const Point corner : shapes[other - 'A'])
            corners.insert({corner.x, corner.y});
        if (corners == image)
            found += other;
    }
    return found;
}

Move halfTurnAbout(Point centre)
{
    return [=](Point p) { return Point{2 * centre.x - p.x, 2 * centre.y - p.y}; };
}

Move quarterTurnAnticlockwiseAbout(Point centre)
{
    return [=](Point p) { return Point{centre.x - (p.y - centre.y), centre.y + (p.x - centre.x)}; };
}

Move by(Point step)
{
    return [=](Point p) { return p + step; };
}

const Move inYEqualsX = [](Point p) { return Point{p.y, p.x}; };

} // namespace

TEST(SolidsAndTransformations, EveryKeyHoldsOnItsGrid)
{
    const SixShapes& simple = simpleTransformationShapes;
    const Move clockwise = [](Point p) { return Point{p.y, -p.x}; };
    EXPECT_EQ(imagesOf(simple, 'A', {[](Point p) { return Point{-p.x, p.y}; }}), "B");
    EXPECT_EQ(imagesOf(simple, 'A', {clockwise}), "D");
    EXPECT_EQ(imagesOf(simple, 'A', {[](Point p) { return Point{p.x, 2 - p.y}; }}), "F");
    EXPECT_EQ(imagesOf(simple, 'A', {[](Point p) { return Point{-p.y, -p.x}; }}), "E");
    EXPECT_EQ(imagesOf(simple, 'A', {quarterTurnAnticlockwiseAbout({0, 0})}), "B");
    EXPECT_EQ(imagesOf(simple, 'A', {halfTurnAbout({0, 0})}), "E");
    EXPECT_EQ(imagesOf(simple, 'A', {halfTurnAbout({1, 2})}), "C");
    // The wrong lines of the options map A onto no shape, or onto itself.
    EXPECT_EQ(imagesOf(simple, 'A', {[](Point p) { return Point{2 - p.x, p.y}; }}), "");
    EXPECT_EQ(imagesOf(simple, 'A', {inYEqualsX}), "A");

    const SixShapes& combined = combinedTransformationShapes;
    EXPECT_EQ(imagesOf(combined, 'B', {inYEqualsX, by({0, 2})}), "F");
    EXPECT_EQ(imagesOf(combined, 'F', {inYEqualsX, quarterTurnAnticlockwiseAbout({0, 2})}), "C");
    EXPECT_EQ(imagesOf(combined, 'E', {[](Point p) { return Point{p.x, -p.y}; }, halfTurnAbout({0, 1})}), "F");
    EXPECT_EQ(imagesOf(combined, 'A', {halfTurnAbout({1, 2}), by({-2, -4})}), "E");
    EXPECT_EQ(imagesOf(combined, 'D', {[](Point p) { return Point{-p.x, p.y}; }, by({2, 4})}), "C");
    EXPECT_EQ(imagesOf(combined, 'C', {halfTurnAbout({0, 2}), [](Point p) { return Point{-2 - p.x, p.y}; }}), "B");
}

TEST(SolidsAndTransformations, EachRouteOfTheLatticeHasItsOwnVector)
{
    // a is one square to the right and b one square down. Options 1 to 8 are 2b - a, -a - b, -2a - b, -2a - 2b, a,
    // 2b, b and -a - 2b: as many of a, and of b, as these.
    const std::pair<int, int> options[] = {{-1, 2}, {-1, -1}, {-2, -1}, {-2, -2}, {1, 0}, {0, 2}, {0, 1}, {-1, -2}};
    for (int route = 1; route <= 8; ++route) {
        const std::string ends = vector4::route(route);
        const Point step = vector4::at(ends[1]) - vector4::at(ends[0]);
        const std::pair<int, int> vector{static_cast<int>(step.x), static_cast<int>(-step.y)};
        for (int option = 1; option <= 8; ++option)
            EXPECT_EQ(vector == options[option - 1], option == route) << ends << " and option " << option;
    }
}

} // namespace mp::test
