#pragma once

#include "sheet/figure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace mp::test {

// One axis read as a student reads it: from two of its numbered ticks.
struct AxisReading {
    double from = 0;
    double fromValue = 0;
    double to = 1;
    double toValue = 1;

    double value(double pixel) const { return fromValue + (pixel - from) * (toValue - fromValue) / (to - from); }
};

// A drawn chart's two axes, found from its ticks and the numbers beside them; not from the code that drew it.
struct ChartReading {
    AxisReading across;
    AxisReading up;

    Point value(Point pixel) const { return {across.value(pixel.x), up.value(pixel.y)}; }
};

inline std::optional<double> numberIn(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text.compare(i, 3, "\u2212") == 0) {
            plain += '-';
            i += 2;
        } else
            plain += text[i];
    char* end = nullptr;
    const double value = std::strtod(plain.c_str(), &end);
    if (plain.empty() || end != plain.c_str() + plain.size())
        return std::nullopt;
    return value;
}

// The numbered ticks of one direction, each where it stands and the number a student reads beside it: vertical
// ticks number the horizontal axis, and the other way about.
inline std::vector<std::pair<double, double>> numberedTicks(const Block& block, bool horizontalAxis)
{
    std::vector<std::pair<double, double>> ticks; // where, and the number
    for (const Shape& shape : block.shapes) {
        if (shape.points.size() != 2 || shape.closed || shape.pen.width != markPen.width)
            continue;
        const Point step = shape.points[1] - shape.points[0];
        const bool vertical = std::abs(step.x) < 1e-6 && std::abs(std::abs(step.y) - 6) < 1e-6;
        const bool horizontal = std::abs(step.y) < 1e-6 && std::abs(std::abs(step.x) - 6) < 1e-6;
        if (horizontalAxis ? !vertical : !horizontal)
            continue;
        const Point tick = midpoint(shape.points[0], shape.points[1]);
        // A number's sign and digits may be separate runs of one text, so a label is every run of its text. The
        // number read at a tick is the one nearest to it: beside it as usual, or across the axis or along it where
        // something stood in its way.
        std::map<std::uint32_t, std::vector<const Run*>> texts;
        for (const Run& run : block.runs)
            texts[run.piece].push_back(&run);
        double nearest = 20;
        std::optional<double> read;
        for (auto& [piece, label] : texts) {
            std::ranges::sort(label, {}, [](const Run* run) { return run->at.x; });
            Rect ink = label.front()->inkBounds();
            std::string words;
            for (const Run* run : label) {
                const Rect each = run->inkBounds();
                ink = {std::min(ink.x, each.x), std::min(ink.y, each.y),
                       std::max(ink.right(), each.right()) - std::min(ink.x, each.x),
                       std::max(ink.bottom(), each.bottom()) - std::min(ink.y, each.y)};
                words += run->text;
            }
            const double apart = std::hypot(std::max({ink.x - tick.x, tick.x - ink.right(), 0.0}),
                                            std::max({ink.y - tick.y, tick.y - ink.bottom(), 0.0}));
            // The usual place: centred under or over a tick of the horizontal axis, level with one of the other.
            const bool usual = horizontalAxis ? std::abs(ink.centre().x - tick.x) < 1
                                              : std::abs(ink.centre().y - tick.y) < 4 && ink.right() < tick.x;
            const double distance = usual ? apart - 10 : apart;
            if (const auto number = numberIn(words); number && distance < nearest) {
                nearest = distance;
                read = number;
            }
        }
        if (read)
            ticks.push_back({horizontalAxis ? tick.x : tick.y, *read});
    }
    return ticks;
}

// The numbers of one direction, in order along it.
inline std::vector<double> numbersRead(const Block& block, bool horizontalAxis)
{
    auto ticks = numberedTicks(block, horizontalAxis);
    std::ranges::sort(ticks);
    std::vector<double> numbers;
    for (const auto& [where, number] : ticks)
        numbers.push_back(number);
    return numbers;
}

inline AxisReading readAxis(const Block& block, bool horizontalAxis)
{
    const auto ticks = numberedTicks(block, horizontalAxis);
    if (ticks.size() < 2)
        return {};
    const auto [low, high] = std::ranges::minmax(ticks);
    return {low.first, low.second, high.first, high.second};
}

inline ChartReading readChart(const Block& block)
{
    return {readAxis(block, true), readAxis(block, false)};
}

// The corners of the filled bars, each as its lower left and upper right values.
inline std::vector<std::pair<Point, Point>> barsOf(const Block& block, Ink fill = Ink::Tint)
{
    const ChartReading chart = readChart(block);
    std::vector<std::pair<Point, Point>> bars;
    for (const Shape& shape : block.shapes)
        if (shape.closed && shape.fill == fill && shape.points.size() == 4) {
            const auto [left, right] = std::ranges::minmax(shape.points, {}, &Point::x);
            const auto [top, bottom] = std::ranges::minmax(shape.points, {}, &Point::y);
            bars.push_back({chart.value({left.x, bottom.y}), chart.value({right.x, top.y})});
        }
    return bars;
}

// The plotted points drawn as crosses of that ink, each as its values: the crossing of two strokes 9 pixels square.
inline std::vector<Point> crossesOf(const Block& block, Ink ink = Ink::Text)
{
    const ChartReading chart = readChart(block);
    std::vector<Point> crosses;
    for (const Shape& shape : block.shapes)
        if (shape.within && shape.pen.ink == ink && shape.points.size() == 2) {
            const Point step = shape.points[1] - shape.points[0];
            // The stroke from the lower left to the upper right stands for its cross, once.
            if (std::abs(std::abs(step.x) - 9) < 1e-6 && std::abs(step.x + step.y) < 1e-6)
                crosses.push_back(chart.value(midpoint(shape.points[0], shape.points[1])));
        }
    return crosses;
}

// The plotted points drawn as filled dots of that ink, each as the value at its centre.
inline std::vector<Point> dotsOf(const Block& block, Ink ink)
{
    const ChartReading chart = readChart(block);
    std::vector<Point> dots;
    for (const Shape& shape : block.shapes)
        if (shape.within && shape.closed && shape.fill == ink && shape.points.size() > 8) {
            const auto [left, right] = std::ranges::minmax(shape.points, {}, &Point::x);
            const auto [top, bottom] = std::ranges::minmax(shape.points, {}, &Point::y);
            dots.push_back(chart.value({(left.x + right.x) / 2, (top.y + bottom.y) / 2}));
        }
    return dots;
}

} // namespace mp::test
