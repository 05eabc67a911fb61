#include "sheet/label_placer.h"

#include <algorithm>

namespace mp {
namespace {

// The search for an angle label's place: out from a start, or turned about the vertex, under the rules in force.
class AngleLabelSearch
{
public:
    AngleLabelSearch(LabelPlacer& placer, const FigureLabel& label, Point half, const std::vector<Corner>& corners,
                     const std::vector<Point>& marked)
        : placer(placer), label(label), half(half), corners(corners), marked(marked)
    {
    }

    // Tries the places by the rules in turn: first on its arc's side of every line and where it reads as no other
    // corner's angle, then anywhere clear; each time out from its arc, then behind the vertex. Failing all of them
    // it stands where its arc would put it.
    void run()
    {
        bool placed = false;
        for (const bool spaced : {true, false}) {
            placer.keepSpacing(spaced);
            byItsArc = true;
            sameSide = true;
            behind.reset();
            placed = inOrder();
            if (!placed) {
                byItsArc = false;
                sameSide = true;
                placed = inOrder();
            }
            if (placed)
                break;
        }
        placer.keepSpacing(true);
        if (!placed) {
            at = label.anchor;
            way = label.way;
            distance = LabelPlacer::standOff(label, at, way, half);
        }
    }

    Rect area() const { return areaAt(distance); }
    Point where() const { return at; }
    Point heading() const { return way; }
    double off() const { return distance; }
    Block::AngleLabel arcLabel(const Rect& area) const
    {
        return {label.vertex, label.arcRadius, label.arcFrom, label.arcTo, area};
    }

private:
    Rect areaAt(double further) const { return LabelPlacer::centredOn(at + way * further, half); }

    // The first clear place out from `at` the way it faces, within reach, into `distance`.
    bool clearAlong()
    {
        const double start = LabelPlacer::standOff(label, at, way, half);
        for (double further = start; further < start + 70; further += 1.5) {
            if (sameSide && placer.lines().isCut(behind ? *behind : at + way * 1.5, areaAt(further).centre()))
                return false;
            if (placer.isClearForALabel(areaAt(further)) &&
                (!byItsArc || misplaced(arcLabel(areaAt(further)), corners, marked).empty())) {
                distance = further;
                return true;
            }
        }
        return false;
    }

    static Point turned(Point step, double turn)
    {
        return turn == 0 ? step : polar(length(step), direction(step) + turn);
    }

    // Out from the start the way given, or else turned about the vertex towards either arm, a third of the spread at
    // a time, to the clear place nearest the start; behind the vertex, the one nearest the arc.
    bool nearestWithin(Point start, Point startWay, double spread)
    {
        const Point reach = start - label.vertex;
        const auto turnedFrom = [&](double turn) { return turn == 0 ? start : label.vertex + turned(reach, turn); };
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
    }

    // Only where its own arms alone meet at the vertex may its label stand behind it: behind a line that runs on
    // through the vertex, such as a tangent, it would name the angle on the other side.
    bool twoArms() const
    {
        return std::ranges::none_of(corners, [&](const Corner& corner) {
            return length(corner.at - label.vertex) < 1.5 && corner.arms.size() != 2;
        });
    }

    bool inOrder()
    {
        if (nearestWithin(label.anchor, label.way, label.spread))
            return true;
        // A narrow angle may have no room inside it that is nearer its own arc than another corner: its label then
        // stands behind the vertex, outside its arms but plainly at its corner.
        behind = label.vertex - label.way * 1.5;
        const double sweep = std::abs(label.arcTo - label.arcFrom);
        if (byItsArc && twoArms() && nearestWithin(label.vertex, label.way * -1.0, std::max(0.0, 160 - sweep / 2)))
            return true;
        behind.reset();
        sameSide = false;
        return nearestWithin(label.anchor, label.way, label.spread);
    }

    LabelPlacer& placer;
    const FigureLabel& label;
    const Point half;
    const std::vector<Corner>& corners;
    const std::vector<Point>& marked;
    Point at;
    Point way;
    double distance = 0;
    // It first keeps to its arc's side of every line, so that it never stands across a chord or an arm from the
    // angle that it names; only where no such place is clear may it stand further out.
    bool sameSide = true;
    // Once it stands behind the vertex, the side that it keeps to is the one just behind it.
    std::optional<Point> behind;
    // Nor does it stand where it would read as naming another corner's angle.
    bool byItsArc = true;
};

} // namespace

// An angle's label stands at the clear place nearest its arc, inside the angle and on the arc's side of every line,
// where it reads as no other corner's (`misplaced`); failing that, across a line, then behind the vertex.
LabelPlacer::Spot LabelPlacer::placeNearestItsArc(const FigureLabel& label, Point half)
{
    AngleLabelSearch search(*this, label, half, corners(), markedPoints());
    search.run();
    block.angleLabels.push_back(search.arcLabel(search.area()));
    return {search.where(), search.heading(), search.off()};
}

} // namespace mp
