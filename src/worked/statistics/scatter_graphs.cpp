/*
 * Builds four worked pages on scatter diagrams: finding the outlier, reading a height off a line
 * of best fit, naming the correlation and choosing between two lines. The first two compute their
 * line with trendWithout, draw it over the question's chart and mark the point left out in red.
 * The other two show the question's chart as it comes and choose their words from scattertypeaf,
 * where 1 means that the points rise.
 */
#include "maths/number_text.h"
#include "questions/statistics/scatter1.h"
#include "questions/statistics/scatter2.h"
#include "questions/statistics/scatter3.h"
#include "worked/page.h"

namespace mp {
namespace {

// The line of best fit through every point but the outlier, by least squares, as a function of x.
std::function<double(double)> trendWithout(const std::function<Point(int)>& value, int outlier)
{
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0, count = 0;
    // The points are numbered from 1 to 10, so an outlier number outside that range would leave no
    // point out.
    for (int number = 1; number <= 10; ++number)
        if (number != outlier) {
            const Point point = value(number);
            sumX += point.x;
            sumY += point.y;
            sumXY += point.x * point.y;
            sumXX += point.x * point.x;
            ++count;
        }
    // For the points (1, 2), (2, 4) and (3, 6) the sums are 6, 12, 28 and 14, so the slope is (3 x
    // 28 - 6 x 12) / (3 x 14 - 6 x 6) = 12 / 6 = 2 and the height at x = 0 is (12 - 2 x 6) / 3 =
    // 0. The x values must not all be equal, or the divisor is zero.
    const double slope = (count * sumXY - sumX * sumY) / (count * sumXX - sumX * sumX);
    const double height = (sumY - slope * sumX) / count;
    // Slope and height are captured by copy, so the function can outlive this call.
    return [=](double x) { return height + slope * x; };
}

Page outlier(const scatter3& q)
{
    const bool rising = q.scattertypeaf == 1;
    const Point odd = q.value(ScatterDiagram::anomaly);
    const auto line = trendWithout([&q](int number) { return q.value(number); }, ScatterDiagram::anomaly);
    const double left = q.value(1).x;
    const double right = q.value(10).x;
    Chart chart = q.diagram();
    // The line is straight, so two ends are enough, taken at the x of points 1 and 10. The label's
    // offset changes sign with the trend, as the outlier is described as above a rising line and
    // below a falling one.
    chart.polyline({{left, line(left)}, {right, line(right)}}, guidePen)
        .point(odd, PointStyle::Cross, Ink::Red)
        .label(odd, text("outlier").inked(Ink::Red), {0, rising ? 1.0 : -1.0});
    return page("Finding an outlier")
        .show(centred(chart))
        .step(text("Look at the pattern of the points as a whole. Here they go {} from left to right, close to a "
                   "straight line: the dashed line.",
                   rising ? "up" : "down"))
        .step(text("An outlier is a point that lies well away from that pattern. Only one point is far {} the line.",
                   rising ? "above" : "below"))
        .answer(text("The outlier is the point at {}°C.", odd.x));
}

// The height at 8 stone, read off a line of best fit drawn through the points.
Page heightFromLineOfBestFit(const scatter1& q)
{
    const auto line = trendWithout([&q](int number) { return q.measurement(number); }, ScatterDiagram::anomaly);
    const double weight = scatter1::askedWeight;
    // Rounded once to a whole centimetre, so that the reading drawn on the chart and the height in
    // the text agree.
    const int height = static_cast<int>(std::lround(line(weight)));
    Chart chart = q.weightsAndHeights();
    // Multiplying height by 1.0 makes it a double, since braces refuse to narrow an int variable.
    chart.polyline({{4.5, line(4.5)}, {9.5, line(9.5)}}, {Ink::Accent, 2})
        .readUp({weight, 1.0 * height})
        .point(q.measurement(ScatterDiagram::anomaly), PointStyle::Cross, Ink::Red);
    return page("Reading off a line of best fit")
        .show(centred(chart))
        .step(text("Draw a straight line of best fit that follows the points, with about as many above it as below. "
                   "Leave out the point in red: it lies well away from the others."))
        .step(text("Go up from {} stone on the weight axis to the line, then across to the height axis.",
                   numberText(weight)))
        .step(text("Each small square up is 2 cm, so the line is at about {} cm.", height))
        .answer(text("About {} cm tall", height));
}

// The three kinds of correlation, told by the pattern of the points.
Page typeOfCorrelation(const scatter2& q)
{
    // A value other than 1 reads as falling in the text. The answer indexes correlations from 0,
    // so scattertypeaf 1 takes the first entry.
    const bool rising = q.scattertypeaf == 1;
    return page("Types of correlation")
        .show(centred(q.diagram()))
        .step(text("*Positive* correlation: as one value goes up, so does the other. The points rise from left to "
                   "right."))
        .step(text("*Negative* correlation: as one value goes up, the other goes down. The points fall from left to "
                   "right."))
        .step(text("*No* correlation: the points are scattered with no pattern."))
        .step(text("Here the points {} from left to right, close to a straight line.", rising ? "rise" : "fall"))
        .answer(text("{} correlation", scatter2::correlations[q.scattertypeaf - 1]));
}

// Which line follows the trend.
Page lineOfBestFit(const scatter2& q)
{
    // The wording relies on withBothLines drawing the rising line in blue and the falling one in
    // red.
    const bool rising = q.scattertypeaf == 1;
    return page("Choosing a line of best fit")
        .show(centred(q.withBothLines()))
        .step(text("A line of best fit follows the general trend of the points, with about as many points above it "
                   "as below it."))
        .step(text("Here the points {} from left to right. The blue line rises and the red line falls.",
                   rising ? "rise" : "fall"))
        .step(text("Only the {} line runs through the middle of the points.", rising ? "blue" : "red"))
        .answer(text("The {} line", rising ? "blue" : "red"));
}

} // namespace

REGISTER_PAGE(335, heightFromLineOfBestFit);
REGISTER_PAGE(336, typeOfCorrelation);
REGISTER_PAGE(337, lineOfBestFit);
REGISTER_PAGE(338, outlier);

} // namespace mp
