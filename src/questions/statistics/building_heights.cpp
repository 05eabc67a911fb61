/*
 * Models a grouped frequency table of heights in four classes and presents it as a table or a
 * cumulative frequency graph. The graph joins its points with straight lines, and the two
 * estimates use the same linear rule within a class, in opposite directions. Both rest on the
 * running totals.
 */
#include "questions/statistics/building_heights.h"

#include "sheet/arrange.h"
#include "sheet/text.h"

namespace mp {

BuildingHeights BuildingHeights::draw(RandomSource& random)
{
    BuildingHeights heights;
    heights.classes = GroupedClasses::draw(random);
    for (std::size_t k = 0; k < lowhighfrequency.size(); ++k)
        heights.frequency[k] = random.randomInRange(lowhighfrequency[k]);
    heights.total = 5 * random.randomInRange(lowhightotal) + 15;
    // The last class takes what is left of the total, so the other three must be drawn first. For
    // a total of 40 with 6, 12 and 14 it is 8.
    heights.frequency[3] = heights.total - heights.frequency[0] - heights.frequency[1] - heights.frequency[2];
    return heights;
}

int BuildingHeights::cumulative(int k) const
{
    // The sum covers the first k classes, so 0 gives 0 and 4 gives the total.
    int sum = 0;
    for (int i = 0; i < k; ++i)
        sum += frequency[i];
    return sum;
}

Chart BuildingHeights::graph(double width, double height) const
{
    // The total is a multiple of 5, so the fifths marked on the vertical axis are whole numbers.
    Chart chart(CoordinateGrid({0, 20000, 4000, 1000, 0, {}, text("Height, $P$ (cm)")},
                               {0, 1.0 * total, total / 5.0, 1, 0, {}, text("Cumulative frequency")}, width, height));
    std::vector<Point> points;
    for (int k = 0; k <= 4; ++k)
        points.push_back({1.0 * classes.bound(k), 1.0 * cumulative(k)});
    chart.polyline(points);
    for (const Point point : points)
        chart.point(point);
    return chart;
}

Node BuildingHeights::table(bool cumulativeToo) const
{
    std::vector<std::vector<Node>> rows{{text("Height, $P$ (cm)").bold(), text("Frequency").bold()}};
    // The header and the rows below must gain their two extra cells under the same condition, or
    // the columns would not line up.
    if (cumulativeToo)
        rows[0].insert(rows[0].end(), {text("Height, $P$ (cm)").bold(), text("Cumulative frequency").bold()});
    for (int k = 1; k <= 4; ++k) {
        rows.push_back({classes.classText(k), Node(frequency[k - 1])});
        if (cumulativeToo)
            rows.back().insert(rows.back().end(),
                               {text("{} < $P$ ≤ {}", classes.bound(0), classes.bound(k)), Node(cumulative(k))});
    }
    return mp::table(rows, {.headerRows = 1});
}

Exact BuildingHeights::heightAt(Exact position) const
{
    // Finds the first class whose running total reaches the position, stopping at the fourth. With
    // 6 and then 12 in the classes, position 10 lies (10 - 6) / 12, a third of the way, into the
    // second. That class's frequency is a divisor, so it must not be 0.
    int k = 1;
    while (k < 4 && Exact(cumulative(k)) < position)
        ++k;
    const Exact width = Exact(classes.bound(k) - classes.bound(k - 1));
    return width / Exact(frequency[k - 1]) * (position - Exact(cumulative(k - 1))) + Exact(classes.bound(k - 1));
}

Exact BuildingHeights::countUpTo(int height) const
{
    // The inverse of heightAt: a height a third of the way into a class of 12, with 6 before it,
    // gives 4 + 6 = 10. A height on a boundary stays in the lower class.
    int k = 1;
    while (k < 4 && classes.bound(k) < height)
        ++k;
    const Exact width = Exact(classes.bound(k) - classes.bound(k - 1));
    return Exact(height - classes.bound(k - 1)) / width * Exact(frequency[k - 1]) + Exact(cumulative(k - 1));
}

} // namespace mp
