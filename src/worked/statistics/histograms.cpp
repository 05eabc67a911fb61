#include "questions/statistics/histogram2.h"
#include "worked/page.h"

namespace mp {
namespace {

Page totalFrequency(const histogram2& q)
{
    const auto [k1, k2, k3, k4] = q.bar;
    const int total = 5 * (k1 + k2 + k3 + k4);
    return page("The total frequency of a histogram")
        .show(centred(q.histogram()))
        .step("The area of each bar is its frequency: the frequency density, read off the scale, times the class "
              "width, 50.",
              working(1, "{} x 50 + {} x 50 + {} x 50 + {} x 50", k1 / 10.0, k2 / 10.0, k3 / 10.0, k4 / 10.0))
        .step("Work out each bar's frequency, then add the four.",
              working(2, "{} + {} + {} + {} = {}", k1 * 5, k2 * 5, k3 * 5, k4 * 5, total))
        .answer(maths("Total frequency = {}", total));
}

} // namespace

REGISTER_PAGE(176, totalFrequency);

} // namespace mp
