#include "sheet/figure.h"

#include "sheet/arrange.h"
#include "sheet/label_rules.h"
#include "sheet/line_index.h"
#include "sheet/text.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>

namespace mp {
namespace {

constexpr int labelSize = 16;
constexpr double labelClearance = 3;
// Between separate labels, so that two never read as one.
constexpr double gapFromLabels = 2.5;

Point flipped(Point step)
{
    return {step.x, -step.y};
}

// In pixels, the unit step to the right of travel.
Point rightOf(Point from, Point to)
{
    return perpendicular(unit(flipped(to - from)));
}

void drawArrowhead(Plotter& plotter, Point tip, Point heading, Pen pen)
{
    const Point back = tip - heading * 7;
    const Point wing = perpendicular(heading) * 4;
    plotter.draw({back + wing, tip, back - wing}, {pen.ink, pen.width});
}

// The anticlockwise turn from one arm to the other, from 0 to 360.
double turn(Point arm1, Point vertex, Point arm2)
{
    return std::fmod(direction(arm2 - vertex) - direction(arm1 - vertex) + 360, 360);
}

// A narrow angle needs a longer arc to be seen.
double angleRadius(double sweep)
{
    return std::clamp(31 - std::abs(sweep) / 6, 14.0, 26.0);
}

// An arc with enough points to look smooth at any scale. The points of each sweep are worked out once: a pictogram
// draws the same circle dozens of times, and each of its points costs a sine and a cosine.
std::vector<Point> smoothArc(Point centre, double radius, double from, double to)
{
    thread_local std::map<std::pair<double, double>, std::vector<Point>> sweeps;
    auto found = sweeps.find({from, to});
    if (found == sweeps.end()) {
        // Bounded, since an angle's arc may sweep any number of degrees.
        if (sweeps.size() >= 256)
            sweeps.clear();
        found = sweeps.emplace(std::pair{from, to}, arcPoints({}, 100, from, to)).first;
    }
    std::vector<Point> points = found->second;
    for (Point& point : points)
        point = centre + point * (radius / 100);
    return points;
}

std::vector<Point> toPixels(const Plotter& plotter, std::vector<Point> points)
{
    for (Point& point : points)
        point = plotter.pixel(point);
    return points;
}

// The squared paper stops short of every backing, so that a number reads clearly on it while a region's fill and
// everything else round it still shows.
void cutAwayUnderBackings(Block& block)
{
    if (block.backings.empty())
        return;
    std::vector<Shape> shapes;
    for (Shape& shape : block.shapes) {
        if (shape.role != Role::Rule || shape.points.size() != 2) {
            shapes.push_back(std::move(shape));
            continue;
        }
        std::vector<std::pair<double, double>> kept{{0.0, 1.0}};
        const Point from = shape.points[0], step = shape.points[1] - shape.points[0];
        for (const Rect& backing : block.backings) {
            const auto inside = backing.stretchInside(from, shape.points[1]);
            if (!inside)
                continue;
            std::vector<std::pair<double, double>> left;
            for (const auto& [start, end] : kept) {
                if (inside->first > start)
                    left.emplace_back(start, std::min(end, inside->first));
                if (inside->second < end)
                    left.emplace_back(std::max(start, inside->second), end);
            }
            kept = std::move(left);
        }
        for (const auto& [start, end] : kept)
            if (end > start + 1e-9) {
                Shape piece = shape;
                piece.points = {from + step * start, from + step * end};
                shapes.push_back(std::move(piece));
            }
    }
    block.shapes = std::move(shapes);
}

// On squared paper, a region's fill goes under the paper's lines and the axes, in the order drawn, and a shape's
// outline stays where it was.
void layFillsUnderThePaper(Block& block)
{
    const auto firstRule = std::ranges::find(block.shapes, Role::Rule, &Shape::role);
    if (firstRule == block.shapes.end())
        return;
    std::vector<Shape> fills;
    std::vector<Shape> rest;
    std::vector<Shape> before(block.shapes.begin(), firstRule);
    for (auto shape = firstRule; shape != block.shapes.end(); ++shape) {
        // A mark solid in one ink, such as a dot or an arrowhead, is no region: it stays over the paper.
        if (!shape->isFill() || shape->fill == shape->pen.ink) {
            rest.push_back(std::move(*shape));
            continue;
        }
        Shape fill = *shape;
        fill.pen = noPen;
        fill.translucent = true;
        fills.push_back(std::move(fill));
        if (shape->pen.ink != Ink::None) {
            shape->fill = Ink::None;
            rest.push_back(std::move(*shape));
        }
    }
    before.insert(before.end(), std::make_move_iterator(fills.begin()), std::make_move_iterator(fills.end()));
    before.insert(before.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    block.shapes = std::move(before);
}

} // namespace

void Plotter::draw(std::vector<Point> pixels, Pen pen, bool closed, Ink fill)
{
    Shape shape{std::move(pixels), pen, closed, fill};
    shape.obstacle = shape.hasEdge() && pen.ink != gridPen.ink;
    block.shapes.push_back(std::move(shape));
}

void Plotter::plot(std::vector<Point> pixels, Pen pen, Rect area, bool closed, Ink fill)
{
    draw(std::move(pixels), pen, closed, fill);
    block.shapes.back().within = area;
}

void Plotter::rule(Point from, Point to, Pen pen)
{
    block.addLine({from, to}, pen);
    block.shapes.back().role = Role::Rule;
}

void Plotter::axis(std::vector<Point> pixels, Pen pen, bool arrowhead)
{
    const std::size_t first = block.shapes.size();
    if (arrowhead && pixels.size() >= 2)
        drawArrowhead(*this, pixels.back(), unit(pixels.back() - pixels[pixels.size() - 2]), pen);
    draw(std::move(pixels), pen);
    for (std::size_t i = first; i < block.shapes.size(); ++i)
        block.shapes[i].role = Role::Axis;
}

void Plotter::label(const Node& label, Point anchor, Point way)
{
    if (label)
        labels.push_back({label, anchor, way});
}

void Plotter::angleLabel(const Node& label, Point vertex, double radius, double from, double to)
{
    if (!label)
        return;
    const Point way = polar(1, (from + to) / 2);
    // Short of the arms by a few degrees, so that a turned label still stands inside the angle.
    const double spread = std::max(0.0, std::abs(to - from) / 2 - 8);
    labels.push_back(
        {label, vertex + way * radius, way, Kind::Free, {}, {}, 0, 0, 7, true, vertex, spread, radius, from, to});
}

void Plotter::pointedLabel(const Node& label, std::vector<Point> tips, Point way)
{
    if (!label || tips.empty())
        return;
    const Point first = tips.front();
    tips.erase(tips.begin());
    labels.push_back({label, first, length(way) > 1e-9 ? unit(way) : Point{-1, -1} * std::sqrt(0.5), Kind::Pointed,
                      std::move(tips)});
}

void Plotter::pin(const Node& label, Point anchor, Point way)
{
    labels.push_back({label, anchor, way, Kind::Pinned});
}

void Plotter::pinAlong(const Node& label, Point anchor, std::vector<Point> along, Point way, bool backed)
{
    labels.push_back({label, anchor, way, Kind::Pinned, std::move(along), {}, 0, 0, 7, backed});
}

void Plotter::axisNumber(const Node& number, Point tick, Point way, bool added)
{
    labels.push_back({number, tick, way, Kind::OnAxis, {}, way, 2, 5, added ? 20.0 : 7.0});
}

void Plotter::sharedZero(Point crossing, Point way, Point slide)
{
    labels.push_back({Node(0).sized(axisNumberSize), crossing, way, Kind::OnAxis, {}, slide, 5, 2});
}

Block Plotter::finish()
{
    std::vector<Point> extent;
    for (const Shape& shape : block.shapes)
        extent.insert(extent.end(), shape.points.begin(), shape.points.end());

    std::vector<Rect> taken;
    std::vector<std::string> takenBy;           // the text of each label placed
    std::optional<std::vector<Corner>> corners; // of the lines, found once an angle's label needs them
    // A line is as wide as its pen, and a region's edge is seen whether or not it has one. Each place is tested
    // only against the lines near it.
    LineIndex lines(block.shapes);
    const auto isClear = [&](const Rect& area, double fromLines = 0, double fromLabels = 0) {
        const auto overlaps = [&](const Rect& other) { return other.overlaps(area.grown(fromLabels)); };
        return !lines.crosses(area.grown(fromLines)) && std::ranges::none_of(taken, overlaps);
    };
    // What keeps a label from the area, in words.
    const auto inTheWay = [&](const Rect& area) {
        if (const Shape* shape = lines.firstCrossing(area))
            return shape->crossingAt(area);
        for (std::size_t i = 0; i < taken.size(); ++i)
            if (taken[i].overlaps(area))
                return "\"" + takenBy[i] + "\"";
        return std::string();
    };

    // How much of the lines that no text may cross lies inside the area, weighed by their pens.
    const auto inkUnder = [&](const Rect& area) {
        double ink = 0;
        for (const LineIndex::Stroke* stroke : lines.near(area))
            if (const auto stretch = area.grown(stroke->halfPen).stretchInside(stroke->from, stroke->to))
                ink += (stretch->second - stretch->first) * length(stroke->to - stroke->from) *
                       std::max(2 * stroke->halfPen, 1.0);
        return ink;
    };

    struct Placing {
        Block content;
        double slack = 0;
        Point half;
    };
    std::vector<Placing> placings;
    for (const Label& label : labels) {
        Block content = label.node.layout(setting.sized(labelSize));
        // A line of text is taller than its letters; a control or a drawn sign is centred as it is.
        const double slack = content.controls.empty() && !content.runs.empty() ? 2.5 : 0;
        const Point half{content.width / 2, content.height / 2 - slack};
        placings.push_back({std::move(content), slack, half});
    }
    const auto centredOn = [](Point centre, Point half) {
        return Rect{centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
    };
    // How far along its way a label must stand to leave its anchor itself clear.
    const auto standOff = [&](const Label& label, Point at, Point way, Point half) {
        double distance = 0;
        if (way != Point{}) {
            const double clear = label.offAnchor > 0 ? label.offAnchor : label.kind == Kind::Pinned ? 6 : 4;
            const Rect anchor = Rect{at.x, at.y}.grown(clear);
            while (centredOn(at + way * distance, half).overlaps(anchor))
                distance += 1;
        }
        return distance;
    };
    // A label centred on its point cannot move, and an axis number moves only when it must, so every other label
    // keeps clear of their places.
    const auto isFixed = [](const Label& label) { return label.kind == Kind::Free && label.way == Point{}; };
    constexpr auto unreserved = static_cast<std::size_t>(-1);
    std::vector<std::size_t> reserved(labels.size(), unreserved);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (isFixed(labels[i]) || labels[i].kind == Kind::OnAxis) {
            const Label& label = labels[i];
            reserved[i] = taken.size();
            taken.push_back(
                centredOn(label.anchor + label.way * standOff(label, label.anchor, label.way, placings[i].half),
                          placings[i].half));
            takenBy.push_back(label.node.flat());
        }

    // Each axis number stays plainly by its own tick, nearer it than any other tick that has a number.
    std::vector<Point> ticks;
    for (const Label& label : labels)
        if (label.kind == Kind::OnAxis)
            ticks.push_back(label.anchor);

    // The 0 where the axes cross has the fewest places to go, so it chooses first.
    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_partition(
        order, [&](std::size_t i) { return labels[i].kind == Kind::OnAxis && labels[i].slide != labels[i].way; });
    for (const std::size_t index : order) {
        const Label& label = labels[index];
        auto& [content, slack, half] = placings[index];
        Point at = label.anchor;
        Point way = label.way;
        const auto areaAt = [&](double distance) { return centredOn(at + way * distance, half); };
        const auto offAnchor = [&] { return standOff(label, at, way, half); };
        if (reserved[index] != unreserved)
            taken[reserved[index]] = {-1e9, -1e9, 0, 0};
        // The shared 0 chooses before the other numbers, which then go round it, so their usual places do not bar
        // it.
        const bool isSharedZero = label.kind == Kind::OnAxis && label.slide != label.way;
        std::vector<std::pair<std::size_t, Rect>> setAside;
        if (isSharedZero)
            for (std::size_t other = 0; other < labels.size(); ++other)
                if (other != index && labels[other].kind == Kind::OnAxis && reserved[other] != unreserved) {
                    setAside.emplace_back(reserved[other], taken[reserved[other]]);
                    taken[reserved[other]] = {-1e9, -1e9, 0, 0};
                }

        double distance = offAnchor();
        if (label.kind == Kind::OnAxis) {
            // An axis number keeps to its side of the axis, out along its tick by the least that clears it. Where a
            // curve, a point or a shape stands there, it moves by the least it can: to the other side of its tick,
            // further out, or beside the tick. Its backing cuts away only the squared paper, so that nothing it
            // names or that the student reads is hidden under it. It never strays from its tick to find a place: where
            // none in reach is clear, it takes the one that covers least, and the sweep reports what runs through it.
            // The backing's margin, which a crowded number gives up at the last.
            double fromLines = 1;
            const Rect home = areaAt(distance);
            std::optional<Rect> best;
            double bestCost = 1e9;
            // A number moved off its row keeps a little more than the least gap from the numbers round it.
            double room = label.room;
            // How far a search stands nearer its tick than the least that clears it, and what that costs.
            double nearer = 0;
            // Only a tick of its own axis can read as the number's in place of its own, and only one near enough:
            // a number in reach of its tick stands within the reach and its own size of it, and another tick
            // within the reach of the number.
            std::vector<Point> ticksAlong;
            const double tickReach = 2 * Block::axisNumberReach + 2 * length(half) + 1;
            for (const Point tick : ticks)
                if (std::abs(dot(tick - label.anchor, way)) < 0.5 && length(tick - label.anchor) <= tickReach)
                    ticksAlong.push_back(tick);
            // The labels round the tick, which are all that a place near it can cover; a place further off is
            // tested against every label.
            const Rect round = Rect{label.anchor.x, label.anchor.y}.grown(80 + length(half));
            std::vector<Rect> takenRound;
            for (const Rect& other : taken)
                if (other.overlaps(round))
                    takenRound.push_back(other);
            // The places tried before any was clear that cover no label, in the order tried: failing a clear place
            // within reach of the tick, the one of these that covers the least of the lines round it. They are
            // listed only once the search has found no clear place, by running it again from the start, since most
            // numbers find one and the list would go unread.
            struct Crowded {
                Rect area;
                double fromLines = 0;
                double cost = 0;
                double ink = 0;
            };
            std::vector<Crowded> crowded;
            bool listingCrowded = false;
            // The strokes that crossed the places tried last, the latest first. The latest most often crosses the
            // next place too, since the places along a ray stand a pixel apart or less, so it is tested before
            // anything else; the others, before the lines are searched.
            std::array<const LineIndex::Stroke*, 4> recentCrossings{};
            const LineIndex::Stroke*& lastCrossing = recentCrossings[0];
            const auto crossedRecently = [&](const Rect& area) {
                for (std::size_t i = 1; i < recentCrossings.size() && recentCrossings[i]; ++i)
                    if (LineIndex::crosses(*recentCrossings[i], area)) {
                        std::rotate(recentCrossings.begin(), recentCrossings.begin() + i,
                                    recentCrossings.begin() + i + 1);
                        return true;
                    }
                return false;
            };
            // Whether no later place along the ray can be taken: once one costs as much as the best so far, every
            // later one does too, since the cost never falls along a ray.
            const auto consider = [&](Point centre, double cost) {
                cost += 4 * nearer;
                if (cost >= bestCost)
                    return true;
                const Rect moved = centredOn(centre, half);
                const Rect margined = moved.grown(fromLines);
                // Any line through a place bars it; only a place listed as crowded must first be shown to cover no
                // label and not to stray.
                if (!listingCrowded && lastCrossing && LineIndex::crosses(*lastCrossing, margined))
                    return false;
                // Another label is never covered, not even by the least bad place.
                const Rect spaced = moved.grown(room);
                for (const Rect& other : round.contains(spaced) ? takenRound : taken)
                    if (other.overlaps(spaced))
                        return false;
                if (Block::isAstray({label.anchor, way, moved}, ticksAlong))
                    return false;
                if (!listingCrowded && crossedRecently(margined))
                    return false;
                if (const LineIndex::Stroke* crossing = lines.crossing(margined)) {
                    std::shift_right(recentCrossings.begin(), recentCrossings.end(), 1);
                    lastCrossing = crossing;
                } else {
                    best = moved;
                    bestCost = cost;
                    return true;
                }
                if (listingCrowded && !best)
                    crowded.push_back({moved, fromLines, cost});
                return false;
            };
            // The places centreAt(further) at costAt(further), for further from `first` to `last` by `step`, which
            // move along one straight line the way `out`, but for those that triedBefore(further, centre) finds
            // already tried and barred. Once a place stands further out from the tick that way than a number may
            // stray, so does every later one, since its edge only moves on.
            const auto alongRay = [&](double first, double last, double step, Point out, auto centreAt, auto costAt,
                                      auto triedBefore) {
                const Point tick = label.anchor;
                const double reach = Block::axisNumberReach * 1.000001; // by more than any rounding of its measure
                const auto pastReach = [&](Point centre) {
                    if (out.x == 0 && out.y > 0)
                        return centre.y - half.y - tick.y > reach;
                    if (out.x == 0 && out.y < 0)
                        return tick.y - (centre.y - half.y + 2 * half.y) > reach;
                    if (out.y == 0 && out.x > 0)
                        return centre.x - half.x - tick.x > reach;
                    if (out.y == 0 && out.x < 0)
                        return tick.x - (centre.x - half.x + 2 * half.x) > reach;
                    return false;
                };
                for (double further = first; further <= last; further += step) {
                    const Point centre = centreAt(further);
                    if (!listingCrowded && triedBefore(further, centre))
                        continue;
                    if (consider(centre, costAt(further)) || pastReach(centre))
                        break;
                }
            };
            const auto search = [&](double step) {
                const Point homeCentre = home.centre() - way * nearer;
                // Each search runs only once those before it have found every place barred. Every place that the
                // one a pixel further from the tick tried stands again a pixel further along its ray, and where the
                // same margins are kept at twice the step, every other place was tried at it: those places are
                // passed over. Its places are computed as it computed them, so that only the very same place is
                // passed over; a whole reach and steps of a quarter add up without rounding, so the places along
                // each ray are the very places that it tried.
                const auto isWhole = [](double value) {
                    return static_cast<double>(static_cast<long long>(value)) == value;
                };
                const bool wholeReach = isWhole(label.reach);
                const bool nearerTried = nearer >= 1 && wholeReach;
                const bool coarserTried = step == 0.25 && fromLines == 1 && wholeReach;
                const Point earlierHome = home.centre() - way * (nearer - 1);
                const auto onCoarser = [&](double further) { return coarserTried && isWhole(2 * further); };
                // Whether the search a pixel further from the tick tried this very place, along its ray from
                // `earlierStart` the way `out`.
                const auto onNearer = [&](Point earlierStart, Point out, double further, Point centre) {
                    return nearerTried && further >= 1 && centre == earlierStart + out * (further - 1);
                };
                // Out along the tick, and on further beyond the reach.
                const auto triedOut = [&](double further, Point centre) {
                    return onCoarser(further) || onNearer(earlierHome, way, further, centre);
                };
                if (label.slide == label.way)
                    alongRay(
                        0, label.reach, step, label.slide,
                        [&](double further) { return homeCentre + label.slide * further; },
                        [](double further) { return further; }, triedOut);
                else
                    for (double further = 0; !best && further <= label.reach; further += step)
                        consider(homeCentre + label.slide * further, further);
                constexpr double otherSide = 6, furthest = 16, besideWeight = 1.5;
                const double startRoom = room;
                room += 0.5;
                if (!best && label.slide == label.way) {
                    const Point across = perpendicular(way);
                    // A little further off on the other side, so that a minus sign never runs on from the tick.
                    const double oppositeOff = standOff(label, at, way * -1.0, half) + 2;
                    const Point opposite = at - way * (oppositeOff - nearer);
                    const Point earlierOpposite = at - way * (oppositeOff - (nearer - 1));
                    alongRay(
                        0, label.reach, step, way * -1.0, [&](double further) { return opposite - way * further; },
                        [&](double further) { return otherSide + further; },
                        [&](double further, Point centre) {
                            return onCoarser(further) || onNearer(earlierOpposite, way * -1.0, further, centre);
                        });
                    alongRay(
                        label.reach, label.reach + furthest, step, way,
                        [&](double further) { return homeCentre + way * further; },
                        [](double further) { return further; }, triedOut);
                    // Beside the tick, on either side of the axis: slid along it until the tick stands just past the
                    // number's end. A slide whose nearest place costs as much as the best so far is the first of
                    // the slides that can give nothing.
                    const double besideReach = std::abs(dot(across, half)) + 8;
                    for (const auto& [start, earlierStart, out, extra] :
                         {std::tuple{homeCentre, earlierHome, way, 0.0},
                          {opposite, earlierOpposite, way * -1.0, otherSide}})
                        for (double slide = 0.5; slide <= besideReach; slide += step) {
                            if (extra + besideWeight * slide + 0.0 + 4 * nearer >= bestCost)
                                break;
                            const bool slideOnCoarser = onCoarser(slide);
                            for (const double sense : {1.0, -1.0})
                                alongRay(
                                    0, label.reach + furthest, 2 * step, out,
                                    [&](double further) { return start + across * (sense * slide) + out * further; },
                                    [&](double further) { return extra + besideWeight * slide + further; },
                                    [&](double further, Point centre) {
                                        return (slideOnCoarser && isWhole(further)) ||
                                               onNearer(earlierStart + across * (sense * slide), out, further, centre);
                                    });
                        }
                } else if (!best) {
                    // The shared 0 reads as well in any corner between the axes.
                    for (const Point corner : {Point{-way.x, way.y}, Point{way.x, -way.y}, way * -1.0}) {
                        const Point start = at + corner * (standOff(label, at, corner, half) - nearer);
                        const Point slide =
                            std::abs(dot(label.slide, Point{1, 0})) > 0.5 ? Point{corner.x, 0} : Point{0, corner.y};
                        for (double further = 0; further <= label.reach; further += step)
                            consider(start + unit(slide) * further, otherSide + further);
                    }
                    // Failing those, further out from the crossing, in any corner; at the last, as near the numbers
                    // round it as any number stands.
                    for (const double gap : {room, gapFromLabels})
                        for (const Point corner : {way, Point{-way.x, way.y}, Point{way.x, -way.y}, way * -1.0})
                            for (double further = 0.5; !best && further <= furthest; further += step) {
                                room = gap;
                                consider(at + corner * (standOff(label, at, corner, half) + further - nearer),
                                         2 * otherSide + further);
                            }
                }
                room = startRoom;
            };
            const auto searchInTurn = [&] {
                fromLines = 1;
                nearer = 0;
                search(0.5);
                // Where every place in reach covers a line, the number may stand a pixel or two nearer its tick,
                // and then the places between those tried.
                for (const double step : {0.5, 0.25})
                    for (const double closer : {0.0, 1.0, 2.0})
                        if (!best && (step != 0.5 || closer != 0)) {
                            nearer = closer;
                            search(step);
                        }
                for (const double closer : {0.0, 1.0, 2.0})
                    if (!best) {
                        // At the last the backing gives up its margin, since touching a line is better than
                        // covering it.
                        fromLines = 0;
                        nearer = closer;
                        search(0.25);
                    }
            };
            searchInTurn();
            if (!best) {
                listingCrowded = true;
                searchInTurn();
            }
            if (!best) {
                const Crowded* fallback = nullptr;
                for (Crowded& place : crowded) {
                    place.ink = inkUnder(place.area.grown(place.fromLines));
                    if (!fallback || place.ink < fallback->ink - 0.01 ||
                        (place.ink < fallback->ink + 0.01 && place.cost < fallback->cost))
                        fallback = &place;
                }
                if (fallback)
                    best = fallback->area;
            }
            const Rect area = best.value_or(home);
            block.axisNumbers.push_back({label.anchor, way, area});
            for (const auto& [slot, place] : setAside)
                taken[slot] = place;
            block.backings.push_back(area.grown(fromLines));
            at = area.centre();
            distance = 0;
        } else if (label.kind == Kind::Pinned) {
            // The given side first, then the opposite one, at each anchor in turn. With no backing of its own, a
            // label keeps the clearance that any other label keeps from the lines round it.
            const double clearance = label.backed ? 0 : labelClearance;
            const auto clearSide = [&] {
                if (!isClear(areaAt(distance).grown(clearance), 0, gapFromLabels))
                    distance = -distance;
                return isClear(areaAt(distance).grown(clearance), 0, gapFromLabels);
            };
            const std::string blocked = inTheWay(areaAt(distance));
            bool placed = clearSide();
            for (std::size_t next = 0; !placed && next < label.along.size(); ++next) {
                at = label.along[next];
                distance = offAnchor();
                placed = clearSide();
            }
            if (!placed) {
                block.leftOut.push_back("\"" + label.node.flat() + "\", for " + blocked);
                continue;
            }
            // A ruled line would hide a minus sign.
            if (label.backed)
                block.backings.push_back(areaAt(distance));
        } else if (label.kind == Kind::Pointed) {
            // The nearest place clear of every line and label from which an arrow reaches one of its points
            // crossing no line and no label, looked for round the points from the way given, a little further out
            // each time.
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
                return std::ranges::none_of(block.shapes,
                                            [&](const Shape& shape) { return crossesArrow(shape, tail, end); }) &&
                       std::ranges::none_of(taken, [&](const Rect& other) { return other.isCrossedBy(tail, end); });
            };
            constexpr double shortest = 12, longest = 160;
            std::optional<std::pair<Rect, Point>> found;
            for (double gap = shortest; !found && gap <= longest; gap += 2)
                for (int turn = 0; !found && turn < 48; ++turn)
                    for (const Point tip : tips) {
                        const double degrees = 7.5 * ((turn + 1) / 2) * (turn % 2 == 0 ? 1 : -1);
                        const Point out = polar(1, direction(way) + degrees);
                        const double across = std::abs(out.x) * half.x + std::abs(out.y) * half.y;
                        const Rect area = centredOn(tip + out * (gap + across), half);
                        if (isClear(area.grown(labelClearance)) && arrowIsClear(tailOf(area, tip), tip)) {
                            found = {area, tip};
                            break;
                        }
                    }
            // With no such place the label stands the way given, and the sweep reports its arrow.
            const auto [area, tip] = found.value_or(
                std::pair{centredOn(label.anchor + way * (shortest + length(half)), half), label.anchor});
            const Point tail = tailOf(area, tip);
            draw({tail, tip}, markPen);
            drawArrowhead(*this, tip, unit(tip - tail), markPen);
            block.pointedLabels.push_back({tip, tail, area});
            extent.insert(extent.end(), {tail, tip});
            at = area.centre();
            distance = 0;
        } else if (way != Point{}) {
            // With no clear place in reach the label stays by its anchor, and the sweep reports it.
            const bool isAngle = label.arcRadius > 0;
            // An angle's label first keeps to its arc's side of every line, so that it never stands across a chord
            // or an arm from the angle that it names; only where no such place is clear may it stand further out.
            bool sameSide = isAngle;
            // Once it stands behind the vertex, the side that it keeps to is the one just behind it.
            std::optional<Point> behind;
            // Nor does it stand where it would read as naming another corner's angle.
            bool byItsArc = isAngle;
            if (isAngle && !corners)
                corners = cornersOf(block.shapes);
            const auto arcLabel = [&](const Rect& area) {
                return Block::AngleLabel{label.vertex, label.arcRadius, label.arcFrom, label.arcTo, area};
            };
            const auto clearAlong = [&] {
                const double start = offAnchor();
                for (double further = start; further < start + 70; further += 1.5) {
                    if (sameSide && lines.isCut(behind ? *behind : at + way * 1.5, areaAt(further).centre()))
                        return false;
                    if (isClear(areaAt(further).grown(labelClearance)) &&
                        (!byItsArc || misplaced(arcLabel(areaAt(further)), *corners).empty())) {
                        distance = further;
                        return true;
                    }
                }
                return false;
            };
            // Out from the start the way given, or else turned about the vertex towards either arm, a third of the
            // spread at a time, to the clear place nearest the start; behind the vertex, the one nearest the arc.
            const auto nearestWithin = [&](Point start, Point startWay, double spread) {
                const Point reach = start - label.vertex;
                const auto turned = [](Point step, double turn) {
                    return turn == 0 ? step : polar(length(step), direction(step) + turn);
                };
                const auto turnedFrom = [&](double turn) {
                    return turn == 0 ? start : label.vertex + turned(reach, turn);
                };
                double nearest = 1e9, bestTurn = 0, bestDistance = 0;
                for (const double share : {0.0, 1.0, -1.0, 2.0, -2.0, 3.0, -3.0}) {
                    if (share != 0 && spread <= 0)
                        break;
                    const double turn = spread * share / 3;
                    at = turnedFrom(turn);
                    way = turned(startWay, turn);
                    if (!clearAlong())
                        continue;
                    if (share == 0 && !behind) {
                        nearest = bestDistance = distance;
                        break;
                    }
                    const double off = behind ? fromArc(arcLabel(areaAt(distance))) : distance;
                    if (off < nearest - 1e-9) {
                        nearest = off;
                        bestTurn = turn;
                        bestDistance = distance;
                    }
                }
                at = turnedFrom(bestTurn);
                way = turned(startWay, bestTurn);
                distance = bestDistance;
                return nearest < 1e9;
            };
            const double sweep = std::abs(label.arcTo - label.arcFrom);
            const bool twoArms = isAngle && std::ranges::none_of(*corners, [&](const Corner& corner) {
                                     return length(corner.at - label.vertex) < 1.5 && corner.arms.size() != 2;
                                 });
            const auto inOrder = [&] {
                if (nearestWithin(label.anchor, label.way, label.spread))
                    return true;
                // A narrow angle may have no room inside it that is nearer its own arc than another corner: its
                // label then stands behind the vertex, outside its arms but plainly at its corner.
                // Only where its own arms alone meet there: behind a line that runs on through the vertex, such
                // as a tangent, it would name the angle on the other side.
                behind = label.vertex - label.way * 1.5;
                if (byItsArc && twoArms &&
                    nearestWithin(label.vertex, label.way * -1.0, std::max(0.0, 160 - sweep / 2)))
                    return true;
                behind.reset();
                sameSide = false;
                return nearestWithin(label.anchor, label.way, label.spread);
            };
            bool placed = inOrder();
            if (!placed && byItsArc) {
                byItsArc = false;
                sameSide = isAngle;
                placed = inOrder();
            }
            if (!placed) {
                at = label.anchor;
                way = label.way;
                distance = offAnchor();
            }
            if (isAngle)
                block.angleLabels.push_back(arcLabel(areaAt(distance)));
        }
        const Rect area = areaAt(distance);
        // Every other label keeps the 0's own wide gap from it, so that none beside it reads as one with it.
        if (reserved[index] != unreserved)
            taken[reserved[index]] = isSharedZero ? area.grown(label.room - gapFromLabels) : area;
        else {
            taken.push_back(area);
            takenBy.push_back(label.node.flat());
        }
        extent.insert(extent.end(), {{area.x, area.y - slack}, {area.right(), area.bottom() + slack}});
        block.place(std::move(content), {area.x, area.y - slack});
    }

    cutAwayUnderBackings(block);
    layFillsUnderThePaper(block);
    const Rect bounds = boundsOf(extent).grown(2);
    block.shift({-bounds.x, -bounds.y});
    block.width = bounds.width;
    block.height = bounds.height;
    return centredOnLine(std::move(block), setting);
}

Figure& Figure::add(const std::vector<Point>& points, Node text, std::function<void(Plotter&)> draw)
{
    extent.insert(extent.end(), points.begin(), points.end());
    texts.push_back(std::move(text));
    steps.push_back(std::move(draw));
    return *this;
}

Figure& Figure::line(std::vector<Point> points, Pen pen)
{
    return add(points, {}, [=](Plotter& plotter) { plotter.draw(toPixels(plotter, points), pen); });
}

Figure& Figure::polygon(std::vector<Point> corners, Ink fill, Pen pen)
{
    return add(corners, {}, [=](Plotter& plotter) { plotter.draw(toPixels(plotter, corners), pen, true, fill); });
}

Figure& Figure::circle(Point centre, double radius, Ink fill, Pen pen)
{
    return polygon(smoothArc(centre, radius, 0, 360), fill, pen);
}

Figure& Figure::arc(Point centre, double radius, double from, double to, Pen pen)
{
    return line(smoothArc(centre, radius, from, to), pen);
}

Figure& Figure::sector(Point centre, double radius, double from, double to, Ink fill, Pen pen)
{
    std::vector<Point> corners = smoothArc(centre, radius, from, to);
    corners.push_back(centre);
    return polygon(std::move(corners), fill, pen);
}

Figure& Figure::dot(Point at, Ink ink)
{
    return add({at}, {}, [=](Plotter& plotter) {
        plotter.draw(arcPoints(plotter.pixel(at), 2.5, 0, 360), {ink, 1}, true, ink);
    });
}

Figure& Figure::arrow(Point from, Point to, Pen pen)
{
    return line({from, to}, pen).add({}, {}, [=](Plotter& plotter) {
        drawArrowhead(plotter, plotter.pixel(to), unit(flipped(to - from)), pen);
    });
}

Figure& Figure::vectorArrow(Point from, Point to, Node label)
{
    constexpr Pen heavy{Ink::Accent, 2.6};
    add({from, to}, {}, [=](Plotter& plotter) {
        const Point tip = plotter.pixel(to);
        const Point heading = unit(tip - plotter.pixel(from));
        const Point back = tip - heading * 13;
        const Point wing = perpendicular(heading) * 6;
        plotter.draw({plotter.pixel(from), back}, heavy);
        plotter.draw({back + wing, tip, back - wing}, {Ink::Accent, 1}, true, Ink::Accent);
    });
    return label ? side(to, from, std::move(label)) : *this;
}

Figure& Figure::angle(Point arm1, Point vertex, Point arm2, Node label, Ink ink)
{
    const double sweep = turn(arm1, vertex, arm2);
    return angleMark(vertex, direction(arm1 - vertex), sweep <= 180 ? sweep : sweep - 360, std::move(label), ink);
}

Figure& Figure::reflexAngle(Point arm1, Point vertex, Point arm2, Node label, Ink ink)
{
    const double sweep = turn(arm1, vertex, arm2);
    return angleMark(vertex, direction(arm1 - vertex), sweep > 180 ? sweep : sweep - 360, std::move(label), ink);
}

Figure& Figure::shadedAngle(Point arm1, Point vertex, Point arm2, Node label)
{
    const double from = direction(arm1 - vertex);
    const double sweep = turn(arm1, vertex, arm2);
    add({}, {}, [=](Plotter& plotter) {
        const Point centre = plotter.pixel(vertex);
        std::vector<Point> wedge = arcPoints(centre, angleRadius(sweep), -from, -(from + sweep));
        const std::vector<Point> arms{wedge.front(), centre, wedge.back()};
        wedge.push_back(centre);
        plotter.draw(std::move(wedge), noPen, true, Ink::Shade);
        plotter.draw(arms, outlinePen);
    });
    return angleMark(vertex, from, sweep, std::move(label), Ink::Accent);
}

Figure& Figure::angleMark(Point vertex, double from, double sweep, Node label, Ink ink)
{
    return add({}, label, [=](Plotter& plotter) {
        const double radius = angleRadius(sweep);
        const Point centre = plotter.pixel(vertex);
        plotter.draw(arcPoints(centre, radius, -from, -(from + sweep)), {ink, 1.6});
        plotter.angleLabel(label, centre, radius, -from, -(from + sweep));
    });
}

Figure& Figure::rightAngle(Point arm1, Point vertex, Point arm2)
{
    return add({}, {}, [=](Plotter& plotter) {
        const Point at = plotter.pixel(vertex);
        const Point first = unit(flipped(arm1 - vertex)) * 12;
        const Point second = unit(flipped(arm2 - vertex)) * 12;
        plotter.draw({at + first, at + first + second, at + second}, markPen);
    });
}

Figure& Figure::equalMark(Point from, Point to, int count)
{
    return add({}, {}, [=](Plotter& plotter) {
        const Point across = rightOf(from, to) * 5.5;
        for (int i = 0; i < count; ++i) {
            const Point at =
                plotter.pixel(midpoint(from, to)) + unit(flipped(to - from)) * (5 * (i - (count - 1) / 2.0));
            plotter.draw({at + across, at - across}, markPen);
        }
    });
}

Figure& Figure::parallelMark(Point from, Point to, int count, double along)
{
    return add({}, {}, [=](Plotter& plotter) {
        const Point heading = unit(flipped(to - from));
        for (int i = 0; i < count; ++i)
            drawArrowhead(plotter, plotter.pixel(from + (to - from) * along) + heading * (3.5 + 6 * i), heading,
                          outlinePen);
    });
}

Figure& Figure::side(Point from, Point to, Node label)
{
    return this->label(midpoint(from, to), std::move(label), flipped(rightOf(from, to)));
}

Figure& Figure::dimension(Point from, Point to, Node label)
{
    return add({from, to}, label, [=](Plotter& plotter) {
        const Point out = rightOf(from, to);
        const Point start = plotter.pixel(from) + out * 11;
        const Point end = plotter.pixel(to) + out * 11;
        plotter.draw({start, end}, markPen);
        drawArrowhead(plotter, start, unit(start - end), markPen);
        drawArrowhead(plotter, end, unit(end - start), markPen);
        plotter.label(label, midpoint(start, end), out);
    });
}

Figure& Figure::lengthInside(Point from, Point to, Node label, Point way)
{
    return add({from, to}, label, [=](Plotter& plotter) {
        // From the middle outwards, a little further each time, on both sides of it.
        std::vector<Point> along;
        for (const double share : {0.4, 0.6, 0.3, 0.7, 0.25, 0.75, 0.2, 0.8, 0.15, 0.85})
            along.push_back(plotter.pixel(from + (to - from) * share));
        plotter.pinAlong(label, plotter.pixel(midpoint(from, to)), std::move(along), unit(flipped(way)), false);
    });
}

Figure& Figure::hiddenFace(Point on, Point off, Node label)
{
    return arrow(off, on, hiddenPen).label(off, std::move(label), off - on);
}

Figure& Figure::pointedFace(Point on, Point off, Node label)
{
    return arrow(off, on, markPen).label(off, std::move(label), off - on);
}

Figure& Figure::pointedLabel(std::vector<Point> on, Node label, Point way)
{
    return add(on, label, [=](Plotter& plotter) { plotter.pointedLabel(label, toPixels(plotter, on), flipped(way)); });
}

Figure& Figure::corner(Point at, Node label)
{
    Point sum;
    for (const Point point : extent)
        sum = sum + point;
    return this->label(at, std::move(label), at * static_cast<double>(extent.size()) - sum);
}

Figure& Figure::label(Point at, Node label, Point way)
{
    const Point pixelWay = length(way) > 1e-9 ? unit(flipped(way)) : Point{};
    return add({at}, label, [=](Plotter& plotter) { plotter.label(label, plotter.pixel(at), pixelWay); });
}

Figure Figure::fittedTo(double maxWidth, double maxHeight) const
{
    Figure copy = *this;
    copy.size = {maxWidth, maxHeight};
    return copy;
}

Figure::operator Node() const
{
    const Rect bounds = boundsOf(extent);
    const double scale = std::min(size.x / std::max(bounds.width, 1e-9), size.y / std::max(bounds.height, 1e-9));
    // A sheet that is short of room is laid out a second time, compactly, in a smaller text; a figure whose labels hold
    // no box comes out the same in both, so its layout is kept while the same sheet is fitted, for a setting that
    // differs only in those.
    std::vector<std::shared_ptr<Input>> inputs;
    for (const Node& label : texts)
        label.collectInputs(inputs);
    struct Kept {
        std::uint64_t sheet = 0;
        const Metrics* metrics = nullptr;
        double width = 0;
        Font font;
        Ink ink = Ink::Text;
        bool compact = false;
        Block block;
    };
    auto kept = std::make_shared<std::optional<Kept>>();
    return Node::group(texts, [steps = steps, scale, kept, compactMatters = !inputs.empty()](const Setting& setting) {
        const auto same = [&](const Kept& last) {
            return last.sheet == sheetsBegun() && last.metrics == &setting.metrics && last.width == setting.width &&
                   last.font.bold == setting.font.bold && last.font.variable == setting.font.variable &&
                   last.ink == setting.ink && (!compactMatters || last.compact == setting.compact);
        };
        // Its labels have a size of their own; only its baseline follows the size of the text round it.
        if (*kept && same(**kept))
            return centredOnLine((*kept)->block, setting);
        Plotter plotter(setting, scale);
        for (const auto& step : steps)
            step(plotter);
        Block block = plotter.finish();
        *kept = Kept{sheetsBegun(), &setting.metrics, setting.width, setting.font, setting.ink, setting.compact, block};
        return block;
    });
}

Node notToScale(Node figure)
{
    return column({text("Not to scale").sized(13).inked(Ink::Muted), std::move(figure)}, 3);
}

} // namespace mp
