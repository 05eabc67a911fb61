#include "questions/statistics/scatter1.h"

namespace mp {
namespace {

// A point 0 to 160 steps down the drawn band is 195 cm down to 163 cm tall, five steps to the centimetre, so that the
// trend at 8 stone, the eighth point, lies inside the heights taken for every slope: 179 to 187 cm when the heights
// rise and 171 to 179 cm when they fall.
Point weightAndHeight(int number, double depth)
{
    return {4 + number / 2.0, 179 + (80 - depth) / 5};
}

} // namespace

Point scatter1::measurement(int number) const
{
    return weightAndHeight(number, depth(number));
}

Point scatter1::trendMeasurement(int number) const
{
    return weightAndHeight(number, trendDepth(number));
}

Chart scatter1::weightsAndHeights() const
{
    Chart chart(CoordinateGrid({4, 10, 1, 0.5, 0, {}, text("Weight (stone)")},
                               {160, 200, 10, 2, 0, {}, text("Height (cm)")}, 420, 340));
    for (int number = 1; number <= 10; ++number)
        chart.point(measurement(number));
    return chart;
}

void scatter1::setupquestion()
{
    drawDiagram();
    sayBeside(Node(weightsAndHeights()).named("sdplot"),
              text("The scatter diagram shows the weights and heights of ten people."));
    // Heights are taken strictly inside a fixed band for each direction of the trend, whatever its slope.
    const bool rising = scattertypeaf == 1;
    ask(text("If I were 8 stone, approximately how tall would I be?").named("sdtext3"),
        text("{} cm", box("sdinput1", digitsPointAndMinus, 5)))
        .equalsInBand(rising ? 175 : 168, rising ? 195 : 182, Ends::Open, trendMeasurement(8).y)
        .showsWords()
        .refuses({rising ? "195" : "182"});
}

REGISTER_QUESTION(scatter1);

} // namespace mp
