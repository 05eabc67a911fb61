/*
 * Draws a random scatter diagram, lays two crossing lines over it and asks for the type of
 * correlation and the line that fits. The direction drawn by drawDiagram() decides both answers,
 * so it has to run before the chart and the questions are built.
 */
#include "questions/statistics/scatter2.h"

namespace mp {

Chart scatter2::withBothLines() const
{
    // The trend at the first and the last point, and the same slope turned the other way.
    const Point first = trendValue(1);
    const Point last = trendValue(10);
    // Sorting the two ends makes blue rise and red fall whichever way the trend goes. A rising
    // slope of 12 gives heights 36 and 90, a falling one 104 and 50, taken as 50 and 104.
    const double low = std::min(first.y, last.y);
    const double high = std::max(first.y, last.y);
    Chart chart = diagram(true, 390);
    chart.polyline({{first.x, low}, {last.x, high}}, {Ink::Accent, 2.2})
        .label({last.x, high}, text("Blue").inked(Ink::Accent), {1, 0})
        .polyline({{first.x, high}, {last.x, low}}, {Ink::Red, 2.2})
        .label({last.x, low}, text("Red").inked(Ink::Red), {1, 0});
    return chart;
}

void scatter2::setupquestion()
{
    drawDiagram();
    sayBeside(Node(withBothLines()).named("sdplot"), text("The scatter diagram shows the drinks sold by a café."));

    const auto options = [](std::span<const char* const> words) {
        std::vector<Node> nodes;
        for (const char* word : words)
            nodes.push_back(text(word));
        return nodes;
    };
    const Choice correlation = Choice("correlationselection", options(correlations)).optionsNamed("correlation");
    // Type 1 is Positive and 2 is Negative, so "None" is offered but is never the answer.
    ask(text("What type of correlation does the scatter diagram show?"), column(correlation.options()))
        .isOption(scattertypeaf)
        .keepsOptionHidden()
        .showsWords(text(correlations[scattertypeaf - 1]))
        .page(336);
    const Choice line = Choice("correlationselection2", options(lines)).optionsNamed("correlation", 4);
    ask(text("Which line of best fit shows the general trend of the scatter diagram?").named("sdtext4"),
        column(line.options()))
        .isOption(scattertypeaf)
        .keepsOptionHidden()
        .showsWords(text(lines[scattertypeaf - 1]))
        .page(337);
}

REGISTER_QUESTION(scatter2);

} // namespace mp
