#include "questions/ratio/ratio15.h"

#include <array>

namespace mp {
namespace {

// Each curve with the x of its points, and axes that hold the curve near them and each tangent's triangle. The
// curves are raised clear of the x-axis where a tangent is flat, so that no tangent lies along an axis.
struct Curve {
    int firstX, lastX;
    GridAxis across, up;
};

const std::array<Curve, 3> curves{{
    {-1, 3, {-2, 4, 1, 1}, {-4, 10, 2, 1}},
    {-2, 1, {-4, 2, 1, 1, 0.5}, {-8, 18, 2, 1}},
    {-1, 1, {-3, 2, 1, 1}, {-4, 8, 2, 1}},
}};

const Curve& curveOf(int curve)
{
    return curves.at(static_cast<std::size_t>(curve - 1));
}

} // namespace

double CurvePicture::y(double at) const
{
    switch (curve) {
    case 1: return at * at - 2 * at + 2;
    case 2: return at * at * at + 4 * at * at + 2;
    default: return at * at + 2 * at;
    }
}

double CurvePicture::gradient() const
{
    switch (curve) {
    case 1: return 2 * x - 2;
    case 2: return 3 * x * x + 8 * x;
    default: return 2 * x + 2;
    }
}

double CurvePicture::run() const
{
    // At x = 1 the cubic climbs 11 in a square, past the top of its axes.
    return curve == 2 && x == 1 ? 0.5 : 1;
}

int ratio15::graph() const
{
    const int before[] = {0, 5, 9};
    return before[U2qu13a - 1] + U2qu13b - curveOf(U2qu13a).firstX + 1;
}

Chart ratio15::curveGraph(bool withTriangle) const
{
    const CurvePicture shown = picture();
    const Curve& curve = curveOf(U2qu13a);
    GridAxis across = curve.across;
    GridAxis up = curve.up;
    // The triangle's rise stands beside its far side. Where that side stands short of the paper's edge by less than
    // a square, as the cubic's half-square triangle at x = 1 does, the rise has room neither inside the paper nor
    // past its edge, so the page's paper reaches a square further.
    const double farSide = shown.x + shown.run();
    if (withTriangle && farSide < across.high && across.high - farSide < across.lineStep)
        across.high += across.lineStep;
    across.name = maths("x");
    up.name = maths("y");
    Chart chart(CoordinateGrid(across, up, 300, 330));
    chart.curve([shown](double at) { return shown.y(at); });
    const auto tangent = [shown](double at) { return shown.y(shown.x) + shown.gradient() * (at - shown.x); };
    chart.curve(tangent, {Ink::Red, 1.8});
    const Point at{static_cast<double>(shown.x), shown.y(shown.x)};
    chart.point(at, PointStyle::Dot);
    if (withTriangle) {
        const Point to{at.x + shown.run(), tangent(at.x + shown.run())};
        // A level tangent has no rise to draw, so no side for its 0 to stand by; the page gives it.
        chart.gradientTriangle(at, to, Node(shown.run()), to.y == at.y ? Node() : Node(to.y - at.y));
    }
    return chart;
}

void ratio15::setupquestion()
{
    U2qu13a = randomInRange({1, 3});
    U2qu13b = randomInRange({curveOf(U2qu13a).firstX, curveOf(U2qu13a).lastX});
    names = {"question", "U2qu13ansbox", "U2hqu13ans"};
    sayBeside(Node(curveGraph(false)).named("graph"),
              text("The graph shows a curve, and in red its tangent at the point marked."));
    ask(text("Calculate the instantaneous rate of change when x = {}.", U2qu13b), box(digitsPointAndMinus, 5))
        .equalsInBand(picture().gradient() - 0.5, picture().gradient() + 0.5, Ends::Open, picture().gradient())
        .page(316);
}

REGISTER_QUESTION(ratio15);

} // namespace mp
