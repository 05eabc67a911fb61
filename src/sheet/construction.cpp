/*
 * Plays a construction as a function of time alone: a frame works out its step and how far that
 * has got, then draws the tools, the given points and the arcs so far. No state passes between
 * frames, so they can be drawn in any order. There is one step for each swing, then one for the
 * ruler, and after that the finished drawing.
 */
#include "sheet/construction.h"

#include "sheet/arrange.h"
#include "sheet/figure.h"
#include "sheet/text.h"

#include <cmath>

namespace mp {
namespace {

constexpr Point paper{340, 280};
constexpr Pen pencilPen{Ink::Accent, 1.4};

// Each step sets its tool in place, draws, then pauses.
constexpr double placedAfter = 1;
constexpr double drawnAfter = 2.3;
// A step moves its tool for 1 second, draws for 1.3 and rests for 0.3.
constexpr double stepSeconds = 2.6;

void drawCompasses(Figure& figure, Point needle, double radius, double angle)
{
    constexpr double leg = 100;
    const Point lead = needle + polar(radius, angle);
    const Point up = polar(1, angle + 90);
    // The hinge stands above the middle of the span, by Pythagoras: with legs of 100 and a radius
    // of 120, it is sqrt(10000 - 3600) = 80 up. A radius over 200 is more than the legs can span
    // and has no square root here.
    const Point hinge = midpoint(needle, lead) + up * std::sqrt(leg * leg - radius * radius / 4);
    const auto along = [&](Point foot, double distance) { return foot + unit(hinge - foot) * distance; };
    figure.line({needle, along(needle, 12)}, markPen).line({lead, along(lead, 8)}, outlinePen);
    figure.line({along(needle, 12), hinge, along(lead, 30)}, {Ink::Muted, 4.5});
    figure.line({along(lead, 9), along(lead, 38)}, {Ink::Amber, 7});
    figure.line({hinge, hinge + up * 14}, {Ink::Text, 4.5}).circle(hinge, 5, Ink::Paper);
}

void drawRuler(Figure& figure, Point from, Point to, double gap)
{
    const Point along = unit(to - from);
    const Point across = perpendicular(along) * -1;
    const Point start = from - along * 6 + across * gap;
    const double reach = length(to - from) + 12;
    figure.polygon({start, start + along * reach, start + along * reach + across * 22, start + across * 22},
                   Ink::AmberTint, {Ink::Amber, 1.2});
    for (int mark = 0; 6 + mark * 8 < reach; ++mark) {
        // The ruler starts 6 before the line does, so its first mark falls level with the line's
        // start.
        const Point at = start + along * (6 + mark * 8);
        figure.line({at, at + across * (mark % 5 == 0 ? 10 : 6)}, {Ink::AmberText, 1});
    }
}

Node frameOf(const Construction& construction, double time)
{
    const auto& [given, swings, ruledFrom, ruledTo] = construction;
    // With two swings, a time of 3 is 0.4 seconds into step 1. Step 2 is the ruler, and step 3 is
    // the finished drawing.
    const std::size_t step = static_cast<std::size_t>(time / stepSeconds);
    const double placed = eased(time - step * stepSeconds, 0, placedAfter);
    const double drawn = eased(time - step * stepSeconds, placedAfter, drawnAfter);

    Figure figure(paper.x, paper.y);
    figure.polygon({{0, 0}, {paper.x, 0}, paper, {0, paper.y}}, Ink::Desk, gridPen);
    // The ruler slides in from 15.5 pixels off the line to 1.5.
    if (step == swings.size())
        drawRuler(figure, ruledFrom, ruledTo, 1.5 + 14 * (1 - placed));
    figure.line(given);
    for (const Point point : given)
        figure.dot(point);
    // Arcs from earlier steps stand whole, and the current one grows from its start.
    for (std::size_t i = 0; i < swings.size() && i <= step; ++i)
        if (const Swing& swing = swings[i]; i < step || drawn > 0)
            figure.arc(swing.needle, swing.radius, swing.from,
                       i < step ? swing.to : std::lerp(swing.from, swing.to, drawn), pencilPen);

    const char* caption = step == swings.size() ? "Rule a line through the crossing." : "Finished.";
    if (step < swings.size()) {
        const Swing& next = swings[step];
        // The first swing has none before it and stands in for its own predecessor, so the
        // compasses wait in place.
        const Swing& last = swings[step == 0 ? 0 : step - 1];
        // While the tool is being placed, drawn is 0, so the angle turns from the end of the last
        // arc to the start of the next. Once it is placed, the inner lerp alone swings the lead
        // along the arc.
        const double angle = std::lerp(step == 0 ? next.from : last.to, std::lerp(next.from, next.to, drawn), placed);
        drawCompasses(figure, last.needle + (next.needle - last.needle) * placed,
                      std::lerp(last.radius, next.radius, placed), angle);
        caption = time == 0 ? "Press Play to watch." : next.caption;
    } else if (const double share = step > swings.size() ? 1 : drawn; share > 0) {
        figure.line({ruledFrom, ruledFrom + (ruledTo - ruledFrom) * share}, {Ink::Accent, 2.6});
    }
    return column({figure, text(caption).sized(16).inked(Ink::Muted)});
}

} // namespace

Swing swingThrough(Point needle, Point crossing, const char* caption)
{
    // A crossing in the direction of 70 degrees gives an arc from 50 to 90.
    const double middle = direction(crossing - needle);
    return {needle, length(crossing - needle), middle - 20, middle + 20, caption};
}

// Two swings run for 3 * 2.6 + 0.1 = 7.9 seconds, which ends inside step 3.
Animation playConstruction(const Construction& construction)
{
    // It runs just past the last step, so that it ends with the tools put away.
    return {(construction.swings.size() + 1) * stepSeconds + 0.1,
            [construction](double time) { return frameOf(construction, time); }};
}

} // namespace mp
