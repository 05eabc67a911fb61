/*
 * Builds the worked answers to six questions on circles centred at (0, 0), from reading an
 * equation to finding tangents. Each page that uses its question reads whole numbers from it,
 * works out the derived values, then chains steps and one answer. The questions hold a radius or
 * coordinates, so the squares are made here. squareAxes sets up the chart for the three pages that
 * draw one. Within a page, the numbers given to working() and names such as "working8" form one
 * sequence without repeats.
 */
#include "questions/algebra_b/circle1.h"
#include "questions/algebra_b/straightline5.h"
#include "sheet/chart_circle.h"
#include "worked/page.h"

#include <cmath>

namespace mp {
namespace {

// Axes from -extent to extent both ways, that many pixels square, numbered at a step that keeps the numbers apart.
Chart squareAxes(int extent, double size, bool yNumbersRight = false)
{
    // The chart spans 2 * extent units, so extent must be above 0. With extent 5 and size 230 a
    // unit is 23 pixels: a step of 1 leaves under 30 pixels between numbers, so it becomes 2,
    // which gives 46 and stays. With extent 9 and size 240 a unit is about 13.3, so the step
    // passes 2 and ends at 4. It stops at 5, however small the unit.
    const double perUnit = size / (2 * extent);
    double step = 1;
    for (const double wider : {2.0, 4.0, 5.0})
        if (step * perUnit < 30)
            step = wider;
    const GridAxis axis{-1.0 * extent, 1.0 * extent, step, perUnit < 9 ? 2.0 : 1.0};
    // The second axis starts as a copy, so range and step match the first and a circle is not
    // stretched; only the side its numbers stand on may differ.
    GridAxis up = axis;
    up.numbersAfter = yNumbersRight;
    return Chart(CoordinateGrid(axis, up, perUnit));
}

Page circleCentre(const QuestionClip&)
{
    Chart chart = squareAxes(5, 230);
    circleOn(chart, {0, 0}, 4).point({0, 0}, PointStyle::Dot, Ink::Red).label({0, 0}, text("(0, 0)"), {0.7, 0.7});
    return page("The centre of a circle from its equation")
        .show(centred(chart))
        .step(text("Every point $(x, y)$ of a circle centred at (0, 0) is the radius $r$ away from the centre. By "
                   "Pythagoras, that is the same as:"),
              maths("x^2 + y^2 = r^2"))
        .step(text("The equation has only $x^2$ and $y^2$, with nothing taken from $x$ or $y$, so the circle is "
                   "centred where $x$ = 0 and $y$ = 0."))
        .answer(maths("Centre = (0, 0)"));
}

Page circleRadius(const circle1& q)
{
    // The question holds r and the page prints its square, so the root always comes out whole: 7
    // is shown as 49 and ends as 7.
    const int r = q.question137var1;
    return page("The radius of a circle from its equation")
        .step(text("A circle centred at (0, 0) has the equation $x^2 + y^2 = r^2$. Compare it with the question's."),
              maths("x^2 + y^2 = {}", working(1, "{}", r * r)))
        .step(text("The number on the right is the radius squared."), maths("r^2 = {}", working(2, "{}", r * r)))
        .step("Square root both sides to undo the square.", maths("r = {}", root(maths("{}", r * r))))
        .answer(working(3, "r = {}", r));
}

Page insideOrOutside(const circle1& q)
{
    // The steps print p and s both as coordinates and as lengths of the triangle's sides, which
    // agree only while neither is negative.
    const int r = q.question137var2;
    const int p = q.question137var3;
    const int s = q.question137var4;
    // To 1 decimal place, which gives the same verdict as the exact distance for every point drawn.
    const double distance = std::round(std::sqrt(p * p + s * s) * 10) / 10;
    // This compares with the rounded distance, the one the page prints. For r = 4 and the point
    // (2, 3), the root of 13 is shown as 3.6, and 4 > 3.6 gives Inside.
    const bool inside = r > distance;
    // A whole root, as of 16 + 9, is exact and needs no rounding.
    const bool whole = distance * distance == p * p + s * s;
    return page("Is a point inside or outside a circle?")
        .step(text("The number on the right of the equation is $r^2$."), maths("r^2 = {}", working(1, "{}", r * r)))
        .step("Square root it to find the radius.",
              row({maths("r = {}", root(working(2, "{}", r * r))), working(3, "r = {}", r)}, 24))
        .step(text("The line from (0, 0) to ({}, {}) is the hypotenuse of a right-angled triangle with sides {} "
                   "and {}. Use Pythagoras.",
                   p, s, p, s),
              maths("{}", root(working(4, "{}^2 + {}^2", p, s))))
        .step("Square each side, then add.",
              maths("{} = {}", root(working(5, "{} + {}", p * p, s * s)), root(working(6, "{}", p * p + s * s))))
        .step(whole ? "Square root. This is the distance of the point from the centre."
                    : "Square root, to 1 decimal place. This is the distance of the point from the centre.",
              maths(whole ? "{} = {}" : "{} ≈ {}", root(maths("{}", p * p + s * s)), working(7, "{}", distance)))
        .step(text(whole ? "The distance {} is {} than the radius {}, so ({}, {}) lies {} the circle."
                         : "The distance, about {}, is {} than the radius {}, so ({}, {}) lies {} the circle.",
                   distance, inside ? "less" : "more", r, p, s, inside ? "inside" : "outside")
                  .named("working8"))
        .answer(text(inside ? "Inside" : "Outside"));
}

Page circleFromDiameter(const circle1& q)
{
    // A is (a1, a2) and B is (-a1, -a2). The sum of the squares is r^2 itself, so the answer stays
    // whole even when r is not: (2, 3) gives x^2 + y^2 = 13.
    const int a1 = q.question137var5;
    const int a2 = q.question137var6;
    const int sum = a1 * a1 + a2 * a2;
    return page("The equation of a circle from a diameter")
        .step(text("B is A turned half a turn about (0, 0), so the middle of AB, the centre, is (0, 0). The radius is "
                   "the distance from (0, 0) to A."),
              maths("x^2 + y^2 = r^2"))
        .step(text("Begin to find the length of the line between (0, 0) and ({}, {}).", a1, a2).named("working1"),
              maths("r^2 = {}", working(2, "{}^2 + {}^2", a1, a2)))
        .step("Square each number, then add.",
              maths("r^2 = {} = {}", working(3, "{} + {}", a1 * a1, a2 * a2), working(4, "{}", sum)))
        .step(text("The equation needs $r^2$, not $r$, so there is no need to square root."),
              maths("r^2 = {}", working(5, "{}", sum)))
        .answer(maths("x^2 + y^2 = {}", working(6, "{}", sum)));
}

// Points at those shares of the way from one point to the other.
std::vector<Point> along(Point from, Point to, std::initializer_list<double> shares)
{
    // A share of 0 gives from and 1 gives to; 0.5 between (0, 0) and (-3, 3) gives (-1.5, 1.5).
    // The points keep the order of the shares, so the caller's first share stays first.
    std::vector<Point> points;
    for (const double share : shares)
        points.push_back(from + (to - from) * share);
    return points;
}

// On x^2 + y^2 = 2a^2 the radii of gradient -1 end at (-a, a) and (a, -a), whole numbers although
// the radius is a root. For a = 3 the equation has 18, x^2 is 9, the points are (-3, 3) and (3,
// -3), and the tangents are y = x + 6 and y = x - 6. Minus signs are typed into the text, so a has
// to be positive.
Page tangentsOfGradientOne(const straightline5& q)
{
    const int a = q.U2qu12a;
    // Room past the tangents' crossings with the axes, and for the radius's length inside the circle.
    const int extent = 2 * a + 1;
    Chart chart = squareAxes(extent, 240, true);
    circleOn(chart, {0, 0}, a * std::sqrt(2.0));
    // The line y = -x runs through the centre and both touching points, and the two red lines
    // cross it there at right angles. Each function holds its own copy of a.
    chart.curve([](double x) { return -x; }, guidePen)
        .curve([a](double x) { return x + 2 * a; }, {Ink::Red, 1.8})
        .curve([a](double x) { return x - 2 * a; }, {Ink::Red, 1.8})
        .point({-1.0 * a, 1.0 * a}, PointStyle::Dot, Ink::Red)
        .point({1.0 * a, -1.0 * a}, PointStyle::Dot, Ink::Red)
        .polyline({{0, 0}, {-1.0 * a, 1.0 * a}}, {Ink::Accent, 1.4})
        // The wedges beside the radius are narrow, so its length stands, in the axis numbers' size, at the nearest
        // place in one of them from which an arrow to the middle of the radius or near it crosses no line; the
        // y-axis numbers stand right of the axis, out of the wedge above it.
        .pointedLabel(along({0, 0}, {-1.0 * a, 1.0 * a}, {0.5, 0.4, 0.6, 0.3, 0.7}), {-1.0 * a, 0},
                      root(maths("{}", 2 * a * a)).sized(axisNumberSize).named("working2"));
    return page("Tangents to a circle with a given gradient")
        .step(text("The radius is the root of the number on the right."),
              maths("r = {}", root(maths("{}", 2 * a * a)).named("working1")))
        .step(text("A tangent is at right angles to the radius it meets, so these radii have gradient -1 and lie on "
                   "$y = -x$. Put $y = -x$ into the equation."),
              row({chart, working(3, "x^2 + x^2 = {}", 2 * a * a)}, 12))
        .step("Collect the like terms, then divide both sides by 2.",
              column({working(4, "2x^2 = {}", 2 * a * a), working(5, "x^2 = {}", a * a)}, 6))
        .step(text("Square root both sides: there is a positive and a negative root. Then $y = -x$."),
              column({working(6, "x = ±{}", a),
                      text("When $x$ = {}, $y$ = -{} and $x$ = -{}, $y$ = {}", a, a, a, a).named("working7")},
                     6))
        .step(text("Each tangent is $y = x + c$. Put each point into it to find $c$."),
              column({text("At the point ({}, -{}) on the tangent, -{} = {} + $c$, so $c$ = {}", a, a, a, a, -2 * a)
                          .named("working8"),
                      text("At the point (-{}, {}) on the tangent, {} = -{} + $c$, so $c$ = {}", a, a, a, a, 2 * a)
                          .named("working9")},
                     6))
        .answer(text("So, {} and {} are the equations of the tangents.", maths("y = x + {}", 2 * a),
                     maths("y = x - {}", 2 * a))
                    .named("working10"));
}

Page circleFromTangent(const straightline5& q)
{
    // The tangent is y = b, so b is also the radius and the equation ends in b * b: 4 gives 16.
    // The 2 extra units leave room around the circle and the line.
    const int b = q.U2qu12b;
    const int extent = b + 2;
    Chart chart = squareAxes(extent, 230);
    circleOn(chart, {0, 0}, b);
    chart.curve([b](double) { return 1.0 * b; }, {Ink::Red, 1.8})
        .polyline({{0, 0}, {0, 1.0 * b}}, {Ink::Red, 3})
        .point({0, 1.0 * b}, PointStyle::Dot, Ink::Red)
        .label({0, b / 2.0}, working(1, "r = {}", b), {1, 0})
        .label({b / 2.0, 1.0 * b}, maths("y = {}", b), {0, 1});
    return page("The equation of a circle from a tangent")
        .show(centred(chart))
        .step(
            text("The line $y$ = {} is level, and it touches the circle straight above the centre (0, 0), at (0, {}).",
                 b, b))
        .step(text("We can see from the tangents on the graph that the radius is {}.", working(2, "{}", b))
                  .named("working3"))
        .step(text("The equation of a circle centred at (0, 0) is $x^2 + y^2 = r^2$, so square the radius."),
              working(4, "r^2 = {}.", b * b))
        .answer(maths("x^2 + y^2 = {}", b * b));
}

} // namespace

// These lines can name the page functions because members of an unnamed namespace are visible in
// the enclosing one, so they have to stay inside mp and below the definitions.
REGISTER_PAGE(64, circleCentre);
REGISTER_PAGE(65, circleRadius);
REGISTER_PAGE(66, insideOrOutside);
REGISTER_PAGE(67, circleFromDiameter);
REGISTER_PAGE(410, tangentsOfGradientOne);
REGISTER_PAGE(411, circleFromTangent);

} // namespace mp
