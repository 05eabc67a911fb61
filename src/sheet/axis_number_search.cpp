#include "sheet/axis_number_search.h"

#include <algorithm>
#include <span>
#include <tuple>

// The rule. An axis number keeps to its side of the axis, out along its tick by the least that clears it. Where a
// curve, a point or a shape stands there, it moves by the least it can: to the other side of its tick, further out,
// or beside the tick, each place costing more the further it has moved. It never covers another label and never
// strays from its tick to find a place: where none in reach is clear, it takes the one that covers least of the
// lines, and the sweep reports what runs through it; where each of those covers a label, it takes the place of a
// number still to come, which then goes round it, rather than stand against a label placed. Where every place in
// reach covers a line, the number may stand a pixel or two nearer its tick, then on the places between those tried,
// and at the last its backing gives up its margin, since touching a line is better than covering it. Off its home, a
// number keeps a label's clearance from the lines and labels round it, faces its tick and stays on its own side of
// the axis, in a first pass at its usual distance from the tick; only where no place in reach does, the passes above
// take the places that keep the backing's margin alone, and the number is crowded.
//
// The speed-ups. A figure's numbers try thousands of places each, so the search is made cheap in these ways, each of
// which leaves every place that it finds as trying each place against everything would:
// - Lines: a place is tested only against the strokes near it (`LineIndex`).
// - Labels: a place near the tick is tested only against the labels round the tick (`takenRound`), which are all
//   that it can cover; a place further off is tested against every label.
// - Recent crossings: the strokes that crossed the places tried last are kept, the latest first (`recentCrossings`).
//   The latest most often crosses the next place too, since the places along a ray stand a pixel apart or less, so
//   it is tested before anything else; the others, before the lines are searched.
// - Stopping a ray: the places of a ray move along one straight line, and their cost never falls along it, so once
//   one costs as much as the best so far, so does every later one; once one stands further out from the tick than a
//   number may stray, so does every later one, since its edge only moves on (`alongRay`). A slide beside the tick
//   whose nearest place costs as much as the best so far is the first of the slides that can give nothing.
// - Places already tried: each pass runs only once those before it have found every place barred. Every place that
//   the pass a pixel further from the tick tried stands again a pixel further along its ray, and where the same
//   margins are kept at twice the step, every other place was tried at it: those places are passed over (`Pass`).
//   Its places are computed as it computed them, so that only the very same place is passed over; a whole reach and
//   steps of a quarter add up without rounding, so the places along each ray are the very places that it tried.
// - The spacing: the passes run again without the chart's spacing only where it barred a place that they would
//   otherwise have tried further (`spacingMatters`); elsewhere they would try the very same places to the same end.
// - Crowded places: the places tried before any was clear that cover no label, in the order tried, are what a
//   number falls back on. They are listed only once the search has found no clear place, by running it again from
//   the start (`listingCrowded`), since most numbers find one and the list would go unread. Only a place listed so
//   must first be shown to cover no label and not to stray before the lines are tested.

namespace mp {
namespace {

constexpr double otherSide = 6, furthest = 16, besideWeight = 1.5;

bool isWhole(double value)
{
    return static_cast<double>(static_cast<long long>(value)) == value;
}

} // namespace

AxisNumberSearch::AxisNumberSearch(LabelPlacer& placer, const FigureLabel& number, Point half, Rect home, Rect ink)
    : placer(placer), lines(placer.lines()), taken(placer.taken()), label(number), at(number.anchor), way(number.way),
      half(half), home(home), ink(ink), ownAxes(placer.axesThrough(number.anchor)), room(number.room),
      round(Rect{number.anchor.x, number.anchor.y}.grown(80 + length(half) + textClearance))
{
    // Only a tick of its own axis can read as the number's in place of its own, and only one near enough: a number
    // in reach of its tick stands within the reach and its own size of it, and another tick within the reach of the
    // number.
    const double tickReach = 2 * Block::axisNumberReach + 2 * length(half) + 1;
    for (const Point tick : placer.ticks())
        if (std::abs(dot(tick - label.anchor, way)) < 0.5 && length(tick - label.anchor) <= tickReach)
            ticksAlong.push_back(tick);
    for (const std::size_t axis : ownAxes)
        ownAxisBounds.push_back(boundsOf(placer.shapes()[axis].points).grown(0.5));
    for (std::size_t i = 0; i < taken.size(); ++i) {
        everyTaken.push_back(i);
        if (taken[i].grown(placer.keptBy(i)).overlaps(round))
            takenRound.push_back(i);
    }
}

// Whether no later place along the ray can be taken: the place is taken, costs as much as the best so far, or strays
// from its tick, as every place further out along the ray then does. Most places tried are barred by what barred the
// last, so that much is inlined, and the rest is tried apart (`considerFurther`).
inline bool AxisNumberSearch::consider(Point centre, double cost)
{
    cost += 4 * nearer;
    if (cost >= bestCost)
        return true;
    const Rect moved = LabelPlacer::centredOn(centre, half);
    // At home it needs only its backing's margin, as the numbers of its row have; moved, it keeps the clearance.
    const bool keepsClearance = clearance && centre != home.centre();
    const Rect margined = keepsClearance
                              ? Rect{moved.x + ink.x, moved.y + ink.y, ink.width, ink.height}.grown(textClearance)
                              : moved.grown(fromLines);
    const LineIndex::Stroke* lastCrossing = recentCrossings[0];
    if (!listingCrowded && lastCrossing && LineIndex::crosses(*lastCrossing, margined))
        return false;
    return considerFurther(moved, margined, keepsClearance, cost);
}

bool AxisNumberSearch::considerFurther(const Rect& moved, const Rect& margined, bool keepsClearance, double cost)
{
    // Off its place, or added to the axis, it keeps the chart's spacing as a label does.
    const double keep = std::max(room, placer.spacingOff(moved, label));
    const double fromLabels = keepsClearance ? std::max(keep, textClearance) : keep;
    const Rect spaced = moved.grown(fromLabels);
    bool pushesOn = false;
    for (const std::size_t other : round.contains(spaced) ? takenRound : everyTaken)
        if (taken[other].overlaps(moved.grown(std::max(fromLabels, placer.keptBy(other))))) {
            // Listed at the last, a place may take that of a number still to come, which then goes round it.
            if (listingCrowded && placer.awaitsItsNumber(other)) {
                pushesOn = true;
                continue;
            }
            if (!spacingMatters && placer.keepsSpacing())
                spacingMatters = !coversALabel(moved, keepsClearance ? std::max(room, textClearance) : room);
            return false;
        }
    if (Block::isAstray({label.anchor, way, moved}, ticksAlong))
        return true;
    if (pushesOn) {
        if (!best)
            crowded.push_back({moved, fromLines, cost, 0, true});
        return false;
    }
    if (keepsClearance && !facesItsTick({at, way, moved}))
        return false;
    if (!listingCrowded && crossedRecently(margined))
        return false;
    if (const LineIndex::Stroke* crossing = lineIn(moved, margined, keepsClearance)) {
        // Its own axis and tick are held to the box's margin alone, so they are not tried first on the next place.
        if (!isOwnAxis(*crossing)) {
            std::shift_right(recentCrossings.begin(), recentCrossings.end(), 1);
            recentCrossings[0] = crossing;
        }
    } else {
        best = moved;
        bestCost = cost;
        bestKeepsClearance = keepsClearance;
        return true;
    }
    if (listingCrowded && !best)
        crowded.push_back({moved, fromLines, cost});
    return false;
}

// A stroke of the lines that the place crosses, or none. Keeping the clearance, it passes over its own axis and tick,
// which need only stay clear of its box's margin.
const LineIndex::Stroke* AxisNumberSearch::lineIn(const Rect& moved, const Rect& margined, bool keepsClearance)
{
    if (!keepsClearance)
        return lines.crossing(margined);
    const LineIndex::Stroke* found = nullptr;
    const Rect backed = moved.grown(fromLines);
    for (const LineIndex::Stroke* stroke : lines.near(margined)) {
        const bool own = isOwnAxis(*stroke);
        if (LineIndex::crosses(*stroke, own ? backed : margined)) {
            found = stroke;
            break;
        }
    }
    return found;
}

// Whether the stroke is of its own axis or tick, or lies along one, whose ink it then is. Only a stroke within an
// axis's bounds can lie along it, which most strokes plainly are not.
bool AxisNumberSearch::isOwnAxis(const LineIndex::Stroke& stroke) const
{
    for (std::size_t i = 0; i < ownAxes.size(); ++i) {
        const Rect& bounds = ownAxisBounds[i];
        if (ownAxes[i] == stroke.shape ||
            (stroke.left >= bounds.x && stroke.right <= bounds.right() && stroke.top >= bounds.y &&
             stroke.bottom <= bounds.bottom() && liesAlong(stroke.from, stroke.to, placer.shapes()[ownAxes[i]])))
            return true;
    }
    return false;
}

void AxisNumberSearch::keepClearance(bool keep)
{
    clearance = keep;
    // A stroke that crossed a place kept clear by one margin may not cross it by the other.
    recentCrossings.fill(nullptr);
}

// Whether the place comes within that gap of a label, as it would with no chart's spacing kept.
bool AxisNumberSearch::coversALabel(const Rect& moved, double gap) const
{
    const Rect spaced = moved.grown(gap);
    return std::ranges::any_of(round.contains(spaced) ? takenRound : everyTaken,
                               [&](std::size_t other) { return taken[other].overlaps(spaced); });
}

// Whether one of the strokes that crossed the places tried last but one or before crosses the area, which it then
// moves up to the first; or, failing those, one of the strokes of a curve next to the one that crossed the last, since
// the next place along a ray has most often only moved on to the curve's next few steps.
bool AxisNumberSearch::crossedRecently(const Rect& area)
{
    for (std::size_t i = 1; i < recentCrossings.size() && recentCrossings[i]; ++i)
        if (LineIndex::crosses(*recentCrossings[i], area)) {
            std::rotate(recentCrossings.begin(), recentCrossings.begin() + i, recentCrossings.begin() + i + 1);
            return true;
        }
    if (!recentCrossings[0])
        return false;
    if (const LineIndex::Stroke* beside = lines.crossingBeside(*recentCrossings[0], area, 4)) {
        std::shift_right(recentCrossings.begin(), recentCrossings.end(), 1);
        recentCrossings[0] = beside;
        return true;
    }
    return false;
}

// Whether a place stands further out from the tick the way `out` than a number may stray.
inline bool AxisNumberSearch::pastReach(Point centre, Point out) const
{
    const Point tick = label.anchor;
    const double reach = Block::axisNumberReach * 1.000001; // by more than any rounding of its measure
    if (out.x == 0 && out.y > 0)
        return centre.y - half.y - tick.y > reach;
    if (out.x == 0 && out.y < 0)
        return tick.y - (centre.y - half.y + 2 * half.y) > reach;
    if (out.y == 0 && out.x > 0)
        return centre.x - half.x - tick.x > reach;
    if (out.y == 0 && out.x < 0)
        return tick.x - (centre.x - half.x + 2 * half.x) > reach;
    return false;
}

// The places centreAt(further) at costAt(further), for further from `first` to `last` by `step`, which move along
// one straight line the way `out`, but for those that triedBefore(further, centre) finds already tried and barred.
template <class CentreAt, class CostAt, class TriedBefore>
void AxisNumberSearch::alongRay(double first, double last, double step, Point out, CentreAt centreAt, CostAt costAt,
                                TriedBefore triedBefore)
{
    for (double further = first; further <= last; further += step) {
        const Point centre = centreAt(further);
        if (!listingCrowded && triedBefore(further, centre))
            continue;
        if (consider(centre, costAt(further)) || pastReach(centre, out))
            break;
    }
}

// Whether the pass at twice the step tried the place that far along a ray.
inline bool AxisNumberSearch::onCoarser(const Pass& pass, double further) const
{
    return pass.coarserTried && isWhole(2 * further);
}

// Whether the pass a pixel further from the tick tried this very place, along its ray from `earlierStart` the way
// `out`.
inline bool AxisNumberSearch::onNearer(const Pass& pass, Point earlierStart, Point out, double further,
                                       Point centre) const
{
    return pass.nearerTried && further >= 1 && centre == earlierStart + out * (further - 1);
}

AxisNumberSearch::Found AxisNumberSearch::run()
{
    searchInTurn();
    // Without the spacing, the same places are tried again, and only those that the spacing alone barred may be
    // taken.
    placer.keepSpacing(false);
    if (!best && spacingMatters)
        searchInTurn();
    if (!best) {
        listingCrowded = true;
        searchInTurn();
    }
    placer.keepSpacing(true);
    if (!best)
        best = leastCrowded();
    return {best.value_or(home), fromLines, bestKeepsClearance || (best && keepsClearanceAt(*best))};
}

// Whether the number's figures there keep a text's clearance from every line but its own axis and tick, and from
// every label, as a place found on the other side of its axis, or by the 0, may though no pass held it to that.
bool AxisNumberSearch::keepsClearanceAt(const Rect& moved)
{
    const Rect figures{moved.x + ink.x, moved.y + ink.y, ink.width, ink.height};
    return !lineIn(moved, figures.grown(textClearance), true) && !coversALabel(figures, textClearance);
}

void AxisNumberSearch::searchInTurn()
{
    fromLines = 1;
    nearer = 0;
    // First with the clearance kept, at its usual distance from the tick, and only where no place in reach keeps it,
    // without.
    keepClearance(!listingCrowded);
    search(0.5);
    if (clearance && !best) {
        keepClearance(false);
        search(0.5);
    }
    keepClearance(false);
    // Where every place in reach covers a line, the number may stand a pixel or two nearer its tick, and then the
    // places between those tried.
    for (const double step : {0.5, 0.25})
        for (const double closer : {0.0, 1.0, 2.0})
            if (!best && (step != 0.5 || closer != 0)) {
                nearer = closer;
                search(step);
            }
    for (const double closer : {0.0, 1.0, 2.0})
        if (!best) {
            // At the last the backing gives up its margin, since touching a line is better than covering it.
            fromLines = 0;
            nearer = closer;
            search(0.25);
        }
}

// Out along the tick, then on the other side of it, further out, and beside it; the shared 0, along its slide and
// then in the corners between the axes.
void AxisNumberSearch::search(double step)
{
    const bool wholeReach = isWhole(label.reach);
    const Pass pass{.step = step,
                    .homeCentre = home.centre() - way * nearer,
                    .earlierHome = home.centre() - way * (nearer - 1),
                    .nearerTried = nearer >= 1 && wholeReach,
                    .coarserTried = step == 0.25 && fromLines == 1 && wholeReach};
    const auto triedOut = [&](double further, Point centre) {
        return onCoarser(pass, further) || onNearer(pass, pass.earlierHome, way, further, centre);
    };
    if (label.slide == label.way)
        alongRay(
            0, label.reach, step, label.slide, [&](double further) { return pass.homeCentre + label.slide * further; },
            [](double further) { return further; }, triedOut);
    else
        for (double further = 0; !best && further <= label.reach; further += step)
            consider(pass.homeCentre + label.slide * further, further);
    const double startRoom = room;
    room += 0.5;
    if (!best && label.slide == label.way) {
        // A little further off on the other side, so that a minus sign never runs on from the tick.
        const double oppositeOff = LabelPlacer::standOff(label, at, way * -1.0, half) + 2;
        const Point opposite = at - way * (oppositeOff - nearer);
        const Point earlierOpposite = at - way * (oppositeOff - (nearer - 1));
        // Kept clear of a line, it stays on its own side of the axis, in its row.
        if (!clearance)
            alongRay(
                0, label.reach, step, way * -1.0, [&](double further) { return opposite - way * further; },
                [&](double further) { return otherSide + further; },
                [&](double further, Point centre) {
                    return onCoarser(pass, further) || onNearer(pass, earlierOpposite, way * -1.0, further, centre);
                });
        alongRay(
            label.reach, label.reach + furthest, step, way,
            [&](double further) { return pass.homeCentre + way * further; }, [](double further) { return further; },
            triedOut);
        searchBesideTheTick(pass, opposite, earlierOpposite);
    } else if (!best)
        searchCornersOfTheCrossing(pass);
    room = startRoom;
}

// Beside the tick, on either side of the axis: slid along it until the tick stands just past the number's end.
void AxisNumberSearch::searchBesideTheTick(const Pass& pass, Point opposite, Point earlierOpposite)
{
    const Point across = perpendicular(way);
    const double step = pass.step;
    const double besideReach = std::abs(dot(across, half)) + 8;
    const std::tuple<Point, Point, Point, double> sides[] = {{pass.homeCentre, pass.earlierHome, way, 0.0},
                                                             {opposite, earlierOpposite, way * -1.0, otherSide}};
    for (const auto& [start, earlierStart, out, extra] : std::span(sides).first(clearance ? 1 : 2)) {
        // Each way along the axis, the slides from the first that strays at the axis's side stray all along.
        std::array<bool, 2> strays{};
        for (double slide = 0.5; slide <= besideReach; slide += step) {
            if (extra + besideWeight * slide + 0.0 + 4 * nearer >= bestCost)
                break;
            const bool slideOnCoarser = onCoarser(pass, slide);
            for (const double sense : {1.0, -1.0}) {
                bool& strayed = strays[sense > 0 ? 0 : 1];
                strayed = strayed || Block::isAstray({label.anchor, way,
                                                      LabelPlacer::centredOn(start + across * (sense * slide), half)},
                                                     ticksAlong);
                if (strayed)
                    continue;
                alongRay(
                    0, label.reach + furthest, 2 * step, out,
                    [&](double further) { return start + across * (sense * slide) + out * further; },
                    [&](double further) { return extra + besideWeight * slide + further; },
                    [&](double further, Point centre) {
                        return (slideOnCoarser && isWhole(further)) ||
                               onNearer(pass, earlierStart + across * (sense * slide), out, further, centre);
                    });
            }
        }
    }
}

// The shared 0 reads as well in any corner between the axes; failing those, further out from the crossing, in any
// corner; at the last, as near the numbers round it as any number stands.
void AxisNumberSearch::searchCornersOfTheCrossing(const Pass& pass)
{
    const double step = pass.step;
    for (const Point corner : {Point{-way.x, way.y}, Point{way.x, -way.y}, way * -1.0}) {
        const Point start = at + corner * (LabelPlacer::standOff(label, at, corner, half) - nearer);
        const Point slide = std::abs(dot(label.slide, Point{1, 0})) > 0.5 ? Point{corner.x, 0} : Point{0, corner.y};
        for (double further = 0; further <= label.reach; further += step)
            consider(start + unit(slide) * further, otherSide + further);
    }
    for (const double gap : {room, LabelPlacer::gapFromLabels})
        for (const Point corner : {way, Point{-way.x, way.y}, Point{way.x, -way.y}, way * -1.0})
            for (double further = 0.5; !best && further <= furthest; further += step) {
                room = gap;
                consider(at + corner * (LabelPlacer::standOff(label, at, corner, half) + further - nearer),
                         2 * otherSide + further);
            }
}

// Of the crowded places, the one that covers the least of the lines round it, the cheapest of those that cover as
// little; only where each of them takes the place of a number still to come, one of those.
std::optional<Rect> AxisNumberSearch::leastCrowded()
{
    const Crowded* fallback = nullptr;
    for (Crowded& place : crowded) {
        place.ink = inkUnder(place.area.grown(place.fromLines));
        if (!fallback || (fallback->pushesOn && !place.pushesOn) ||
            (fallback->pushesOn == place.pushesOn &&
             (place.ink < fallback->ink - 0.01 || (place.ink < fallback->ink + 0.01 && place.cost < fallback->cost))))
            fallback = &place;
    }
    if (fallback)
        return fallback->area;
    return std::nullopt;
}

// How much of the lines that no text may cross lies inside the area, weighed by their pens.
double AxisNumberSearch::inkUnder(const Rect& area)
{
    double ink = 0;
    for (const LineIndex::Stroke* stroke : lines.near(area))
        if (const auto stretch = area.grown(stroke->halfPen).stretchInside(stroke->from, stroke->to))
            ink += (stretch->second - stretch->first) * length(stroke->to - stroke->from) *
                   std::max(2 * stroke->halfPen, 1.0);
    return ink;
}

} // namespace mp
