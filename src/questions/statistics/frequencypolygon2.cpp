/*
 * Draws one set of classes and two sets of twelve frequencies over it, and plots both as polygons
 * on one grid. The student estimates the first school's mean from the graph and then picks the
 * school with the greater mean. The drawing ranges fix that second answer in advance, so they and
 * the option number belong together.
 */
#include "questions/statistics/frequencypolygon2.h"

namespace mp {

Exact frequencypolygon2::mean(const std::array<int, 4>& frequencies) const
{
    // Both groups total 12 by construction, so the divisor is fixed. Exact keeps the quotient as a
    // fraction, leaving the rounding to the check.
    int sum = 0;
    for (int k = 1; k <= 4; ++k)
        sum += classes.midpoint(k) * frequencies[k - 1];
    return Exact(sum, 12);
}

Chart frequencypolygon2::polygons() const
{
    // Midpoints are multiples of 500, so the fine lines stand at every 500.
    Chart chart(CoordinateGrid({0, 20000, 4000, 1000, 500, {}, text("Money raised, $P$ (£)")},
                               {0, 6, 1, 1, 0, {}, text("Frequency")}, 440, 250));
    // The line goes down before its marks, so the marks lie on top of it.
    const auto polygon = [&](const std::array<int, 4>& frequencies, PointStyle style, Ink ink) {
        std::vector<Point> points;
        for (int k = 1; k <= 4; ++k)
            points.push_back({1.0 * classes.midpoint(k), 1.0 * frequencies[k - 1]});
        chart.polyline(points, {ink, 1.8});
        for (const Point point : points)
            chart.point(point, style, ink);
    };
    // A shared point shows both marks: the dot inside the cross.
    polygon(fph, PointStyle::Dot, Ink::Red);
    polygon(fpb, PointStyle::Cross, Ink::Accent);
    return chart;
}

void frequencypolygon2::setupquestion()
{
    names = {.box = "fbinput", .shown = "fpans"};
    blankOnlyAsAWhole();
    classes = GroupedClasses::draw(randomSource());
    fpb = twelveFrequencies(randomSource(), lowhighfpb);
    fph = twelveFrequencies(randomSource(), lowhighfph);

    std::vector<Node> intervals;
    for (int k = 1; k <= 4; ++k)
        intervals.push_back(classes.classText(k));
    // The key repeats the marks and inks chosen in polygons(): the cross is fpb and the dot is
    // fph. Change them together.
    const Node key = row({row({text("×").inked(Ink::Accent), text(schools[0])}, 6),
                          row({text("●").inked(Ink::Red), text(schools[1])}, 6)});
    say(column({text("Twelve students of each school raised money for charity. The frequency polygons show how much "
                     "they raised, $P$ pounds, in the classes {}, {}, {} and {}.",
                     intervals[0], intervals[1], intervals[2], intervals[3])
                    .named("intervals"),
                centred(Node(polygons()).named("fplot")), centred(key)},
               8));
    sayInColumns(2);
    ask(text("Estimate the mean amount raised by the students of {}, to 2 decimal places.", schools[0]),
        text("£{}", box("fbinput1", digitsPointAndMinus, 8)))
        .equalsRounded(mean(fpb), 2)
        .demands("2 decimal places");
    const Choice school = Choice("fpringselection", {text(schools[0]), text(schools[1])}).optionsNamed("fpring");
    // Option 2 holds for every draw. In the closest case the frequencies are 4, 3, 1, 4 against 2,
    // 3, 5, 2, with first, second and fourth widths of 2000, 2000 and 4000; the second sum of
    // products is still 2000 larger. Widening a range in the header can break this.
    ask(text("Which school has the greater estimated mean?"), school).isOption(2).keepsOptionHidden();
}

REGISTER_QUESTION(frequencypolygon2);

} // namespace mp
