#include "sheet/label_placer.h"

#include "sheet/axis_number_search.h"

#include <algorithm>
#include <numeric>

namespace mp {
namespace {

// Where a place held for a label goes while that label is placed, so that it bars nothing.
constexpr Rect nowhere{-1e9, -1e9, 0, 0};

} // namespace

LabelPlacer::LabelPlacer(Block& block, const std::vector<FigureLabel>& labels, const Setting& setting,
                         DrawArrow drawArrow)
    : block(block), labels(labels), drawArrow(std::move(drawArrow)), lineIndex(block.shapes)
{
    for (const FigureLabel& label : labels) {
        Block content = label.node.layout(setting.sized(labelSize));
        // A line of text is taller than its letters; a control or a drawn sign is centred as it is.
        const double slack = content.controls.empty() && !content.runs.empty() ? 2.5 : 0;
        const Point half{content.width / 2, content.height / 2 - slack};
        Rect ink = content.runs.empty() ? Rect{0, slack, 2 * half.x, 2 * half.y} : inkOf(content);
        ink.y -= slack;
        laidOut.push_back({std::move(content), slack, half, ink});
    }
    reserveFixedPlaces();
    // Each axis number stays plainly by its own tick, nearer it than any other tick that has a number.
    for (const FigureLabel& label : labels)
        if (label.kind == FigureLabel::Kind::OnAxis)
            numberedTicks.push_back(label.anchor);
    // The gap between the axis's neighbouring numbers, as they stand at their ticks.
    std::vector<Block::AxisNumber> homes;
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i].kind == FigureLabel::Kind::OnAxis)
            homes.push_back({labels[i].anchor, labels[i].way, places[reserved[i]], labels[i].added});
    chartSpacing = textSpacing(homes);
    paper = squaredPaperOf(block.shapes);
    keeps.assign(places.size(), 0.0);
}

template <class Placing>
auto LabelPlacer::spacedOrNot(Placing placing)
{
    keepSpacing(true);
    auto placed = placing();
    if (!placed) {
        keepSpacing(false);
        placed = placing();
    }
    keepSpacing(true);
    return placed;
}

double LabelPlacer::standOff(const FigureLabel& label, Point at, Point way, Point half)
{
    double distance = 0;
    if (way != Point{}) {
        const double clear = label.offAnchor > 0 ? label.offAnchor : label.kind == FigureLabel::Kind::Pinned ? 6 : 4;
        const Rect anchor = Rect{at.x, at.y}.grown(clear);
        while (centredOn(at + way * distance, half).overlaps(anchor))
            distance += 1;
    }
    return distance;
}

bool LabelPlacer::isClear(const Rect& area, double fromLines, double fromLabels)
{
    if (lineIndex.crosses(area.grown(fromLines)))
        return false;
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i].overlaps(area.grown(std::max(fromLabels, keptBy(i)))))
            return false;
    return true;
}

// A pixel more than the spacing, since the ink of a letter such as an italic r hangs a little past its box.
double LabelPlacer::roomFor(const Rect& area, double least) const
{
    const bool onPaper = std::ranges::any_of(paper.sheets, [&](const Rect& sheet) { return sheet.overlaps(area); });
    return spacing && onPaper ? std::max(least, chartSpacing + 1) : least;
}

Rect LabelPlacer::inkFrom(const Rect& area) const
{
    if (!placing)
        return area;
    const Rect& ink = placing->ink;
    return {area.x + ink.x, area.y + ink.y, ink.width, ink.height};
}

Rect LabelPlacer::coveredFrom(const Rect& area) const
{
    const Rect ink = inkFrom(area);
    const double bottom = std::max(area.bottom(), ink.bottom());
    return {area.x, area.y, area.width, bottom - area.y};
}

bool LabelPlacer::isClearForALabel(const Rect& area)
{
    const Rect covered = coveredFrom(area);
    return isClear(covered, labelClearance, roomFor(covered, labelClearance)) &&
           borderUnder(covered.grown(clearOfBorders), paper.borders).empty();
}

std::vector<std::size_t> LabelPlacer::axesThrough(Point tick) const
{
    std::vector<std::size_t> axes;
    for (std::size_t i = 0; i < block.shapes.size(); ++i)
        if (block.shapes[i].obstacle && isAxisThrough(block.shapes[i], tick))
            axes.push_back(i);
    return axes;
}

std::string LabelPlacer::inTheWay(const Rect& area)
{
    if (const Shape* shape = lineIndex.firstCrossing(area))
        return shape->crossingAt(area);
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i].overlaps(area))
            return "\"" + placedTexts[i] + "\"";
    return std::string();
}

const std::vector<Corner>& LabelPlacer::corners()
{
    if (!foundCorners) {
        foundCorners = cornersOf(block.shapes);
        marked = markedPointsOf(block.shapes);
    }
    return *foundCorners;
}

const std::vector<Point>& LabelPlacer::markedPoints()
{
    corners();
    return marked;
}

// A label centred on its point cannot move, and an axis number moves only when it must, so every other label keeps
// clear of their places.
void LabelPlacer::reserveFixedPlaces()
{
    reserved.assign(labels.size(), unreserved);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i].isFixed() || labels[i].kind == FigureLabel::Kind::OnAxis) {
            const FigureLabel& label = labels[i];
            const Point half = laidOut[i].half;
            reserved[i] = places.size();
            awaiting.resize(places.size() + 1, false);
            awaiting.back() = labels[i].kind == FigureLabel::Kind::OnAxis;
            placing = &laidOut[i];
            places.push_back(coveredFrom(
                centredOn(label.anchor + label.way * standOff(label, label.anchor, label.way, half), half)));
            placedTexts.push_back(label.node.flat());
        }
}

// The 0 where the axes cross has the fewest places to go, so it chooses first; the rest go in the order given.
std::vector<std::size_t> LabelPlacer::placingOrder() const
{
    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_partition(order, [&](std::size_t i) { return labels[i].isSharedZero(); });
    return order;
}

std::vector<Point> LabelPlacer::placeAll()
{
    for (const std::size_t index : placingOrder())
        place(index);
    placing = nullptr;
    return std::move(extent);
}

void LabelPlacer::place(std::size_t index)
{
    const FigureLabel& label = labels[index];
    auto& [content, slack, half, ink] = laidOut[index];
    placing = &laidOut[index];
    if (reserved[index] != unreserved)
        places[reserved[index]] = nowhere;
    std::optional<Spot> spot;
    if (label.kind == FigureLabel::Kind::OnAxis)
        spot = placeByItsTick(index, half);
    else if (label.kind == FigureLabel::Kind::Pinned)
        spot = pinBesideItsAnchor(label, half);
    else if (label.kind == FigureLabel::Kind::Pointed)
        spot = placeWithArrowToItsPoint(label, half);
    else if (label.way != Point{})
        spot = label.isAngle() ? placeNearestItsArc(label, half) : placeOutAlongItsWay(label, half);
    else // centred on its point, where its place was held
        spot = Spot{label.anchor, label.way, standOff(label, label.anchor, label.way, half)};
    if (!spot)
        return;
    const Rect area = centredOn(spot->at + spot->way * spot->distance, half);
    const Rect covered = coveredFrom(area);
    // Every other label keeps the 0's own wide gap from it, so that none beside it reads as one with it.
    if (reserved[index] != unreserved) {
        awaiting[reserved[index]] = false;
        places[reserved[index]] = label.isSharedZero() ? covered.grown(label.room - gapFromLabels) : covered;
    } else {
        places.push_back(covered);
        placedTexts.push_back(label.node.flat());
    }
    // Later labels keep the chart's spacing from a label on its paper, or a number moved off its place, as it did
    // from them.
    keeps.resize(places.size(), 0.0);
    keeps[reserved[index] != unreserved ? reserved[index] : places.size() - 1] =
        label.kind == FigureLabel::Kind::OnAxis ? spacingOff(area, label) : roomFor(covered, 0);
    extent.insert(extent.end(), {{area.x, area.y - slack}, {area.right(), area.bottom() + slack}});
    // The sweep holds it to the clearance from the lines round it, unless it is crowded, with no place in reach that
    // keeps it.
    if (label.kind == FigureLabel::Kind::OnAxis || !lineIndex.crosses(covered.grown(labelClearance)))
        block.labels.push_back(area);
    else
        block.crowdedLabels.push_back(area);
    block.place(std::move(content), {area.x, area.y - slack});
}

// An axis number keeps to its side of the axis, out along its tick by the least that clears it; where that is not
// clear, it moves by the least it can (see axis_number_search.cpp). Its backing cuts away only the squared paper, so
// that nothing it names or that the student reads is hidden under it.
LabelPlacer::Spot LabelPlacer::placeByItsTick(std::size_t index, Point half)
{
    const FigureLabel& label = labels[index];
    // The shared 0 chooses before the other numbers, which then go round it, so their usual places do not bar it.
    std::vector<std::pair<std::size_t, Rect>> setAside;
    if (label.isSharedZero())
        for (std::size_t other = 0; other < labels.size(); ++other)
            if (other != index && labels[other].kind == FigureLabel::Kind::OnAxis && reserved[other] != unreserved) {
                setAside.emplace_back(reserved[other], places[reserved[other]]);
                places[reserved[other]] = nowhere;
            }
    const Rect home = centredOn(label.anchor + label.way * standOff(label, label.anchor, label.way, half), half);
    const auto [area, fromLines, keepsClearance] = AxisNumberSearch(*this, label, half, home, laidOut[index].ink).run();
    const bool moved = length(area.centre() - home.centre()) > 1e-9;
    block.axisNumbers.push_back({label.anchor, label.way, area, label.added, moved, moved && !keepsClearance});
    for (const auto& [slot, place] : setAside)
        places[slot] = place;
    block.backings.push_back(area.grown(fromLines));
    return {area.centre(), label.way, 0};
}

// A label that would mislead anywhere but by its anchor: on the side given, then the opposite one, at each anchor in
// turn; where none is clear, it is left out, and the sweep reports what stood in its way.
std::optional<LabelPlacer::Spot> LabelPlacer::pinBesideItsAnchor(const FigureLabel& label, Point half)
{
    Spot spot{label.anchor, label.way, standOff(label, label.anchor, label.way, half)};
    const auto areaAt = [&] { return centredOn(spot.at + spot.way * spot.distance, half); };
    // With no backing of its own, a label keeps the clearance that any other label keeps from the lines round it.
    const double clearance = label.backed ? 0 : labelClearance;
    // Nor, without a backing to cut the paper away, on the paper's border.
    const auto isClearHere = [&] {
        const Rect area = coveredFrom(areaAt()).grown(clearance);
        return isClear(area, 0, roomFor(area, gapFromLabels)) &&
               (label.backed || borderUnder(area, paper.borders).empty());
    };
    const auto clearSide = [&] {
        if (!isClearHere())
            spot.distance = -spot.distance;
        return isClearHere();
    };
    const std::string blocked = inTheWay(areaAt());
    const bool placed = spacedOrNot([&] {
        spot = {label.anchor, label.way, standOff(label, label.anchor, label.way, half)};
        bool clear = clearSide();
        for (std::size_t next = 0; !clear && next < label.along.size(); ++next) {
            spot.at = label.along[next];
            spot.distance = standOff(label, spot.at, spot.way, half);
            clear = clearSide();
        }
        return clear;
    });
    if (!placed) {
        block.leftOut.push_back("\"" + label.node.flat() + "\", for " + blocked);
        return std::nullopt;
    }
    // A ruled line would hide a minus sign.
    if (label.backed)
        block.backings.push_back(areaAt());
    return spot;
}

// The nearest place clear of every line and label from which an arrow reaches one of its points crossing no line and
// no label, looked for round the points from the way given, a little further out each time. With no such place the
// label stands the way given, and the sweep reports its arrow.
LabelPlacer::Spot LabelPlacer::placeWithArrowToItsPoint(const FigureLabel& label, Point half)
{
    std::vector<Point> tips{label.anchor};
    tips.insert(tips.end(), label.along.begin(), label.along.end());
    const auto tailOf = [&](const Rect& area, Point tip) {
        const Point centre = area.centre(), step = tip - centre;
        const double reach = std::min(std::abs(step.x) > 1e-9 ? (half.x + 2) / std::abs(step.x) : 1e9,
                                      std::abs(step.y) > 1e-9 ? (half.y + 2) / std::abs(step.y) : 1e9);
        return centre + step * reach;
    };
    const auto arrowIsClear = [&](Point tail, Point tip) {
        const Point end = tip - unit(tip - tail) * 1.5;
        return std::ranges::none_of(block.shapes, [&](const Shape& shape) { return crossesArrow(shape, tail, end); }) &&
               std::ranges::none_of(places, [&](const Rect& other) { return other.isCrossedBy(tail, end); });
    };
    constexpr double shortest = 12, longest = 160;
    // In a narrow wedge the only clear places may stand close by the point: at the last, the arrow may be as short
    // as its head.
    double nearest = shortest;
    const auto search = [&]() -> std::optional<std::pair<Rect, Point>> {
        for (double gap = nearest; gap <= longest; gap += 2)
            for (int turn = 0; turn < 48; ++turn)
                for (const Point tip : tips) {
                    const double degrees = 7.5 * ((turn + 1) / 2) * (turn % 2 == 0 ? 1 : -1);
                    const Point out = polar(1, direction(label.way) + degrees);
                    const double across = std::abs(out.x) * half.x + std::abs(out.y) * half.y;
                    const Rect area = centredOn(tip + out * (gap + across), half);
                    if (isClearForALabel(area) && arrowIsClear(tailOf(area, tip), tip))
                        return std::pair{area, tip};
                }
        return std::nullopt;
    };
    std::optional<std::pair<Rect, Point>> found = spacedOrNot(search);
    if (!found) {
        nearest = 6;
        found = spacedOrNot(search);
    }
    const auto [area, tip] =
        found.value_or(std::pair{centredOn(label.anchor + label.way * (shortest + length(half)), half), label.anchor});
    const Point tail = tailOf(area, tip);
    drawArrow(tail, tip);
    block.pointedLabels.push_back({tip, tail, area});
    extent.insert(extent.end(), {tail, tip});
    return {area.centre(), label.way, 0};
}

// Out along its way by the least that stands clear of every line and label; with no clear place in reach, by its
// anchor, and the sweep reports it.
LabelPlacer::Spot LabelPlacer::placeOutAlongItsWay(const FigureLabel& label, Point half)
{
    const double start = standOff(label, label.anchor, label.way, half);
    const std::optional<double> found = spacedOrNot([&]() -> std::optional<double> {
        for (double further = start; further < start + 70; further += 1.5)
            if (isClearForALabel(centredOn(label.anchor + label.way * further, half)))
                return further;
        return std::nullopt;
    });
    return {label.anchor, label.way, found.value_or(start)};
}

} // namespace mp
