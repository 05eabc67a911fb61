#pragma once

#include "sheet/label_placer.h"

#include <array>
#include <optional>
#include <vector>

namespace mp {

// The search for the place of one axis number, by the rule and with the speed-ups explained in
// axis_number_search.cpp.
class AxisNumberSearch
{
public:
    // `home` is where the number usually stands: out along its tick by the least that clears the tick; `ink`, what
    // its figures cover, from the corner of its box.
    AxisNumberSearch(LabelPlacer& placer, const FigureLabel& number, Point half, Rect home, Rect ink);

    struct Found {
        Rect area;
        double fromLines = 0; // the margin that its backing keeps from the lines
        bool keepsClearance = false;
    };
    Found run();

private:
    // One pass over the places, at one step and one distance nearer the tick, and what it may pass over.
    struct Pass {
        double step = 0;
        Point homeCentre;
        Point earlierHome; // the home of the pass a pixel further from the tick
        bool nearerTried = false;
        bool coarserTried = false;
    };
    // A place that covers no label but crosses a line, kept for a number that finds no clear place; or, for one
    // that finds no such place either, a place that covers only those of numbers still to come.
    struct Crowded {
        Rect area;
        double fromLines = 0;
        double cost = 0;
        double ink = 0;
        bool pushesOn = false;
    };

    void searchInTurn();
    void search(double step);
    void searchBesideTheTick(const Pass& pass, Point opposite, Point earlierOpposite);
    void searchCornersOfTheCrossing(const Pass& pass);
    std::optional<Rect> leastCrowded();

    bool consider(Point centre, double cost);
    bool considerFurther(const Rect& moved, const Rect& margined, bool keepsClearance, double cost);
    bool coversALabel(const Rect& moved, double gap) const;
    bool keepsClearanceAt(const Rect& moved);
    void keepClearance(bool keep);
    const LineIndex::Stroke* lineIn(const Rect& moved, const Rect& margined, bool keepsClearance);
    bool isOwnAxis(const LineIndex::Stroke& stroke) const;
    bool crossedRecently(const Rect& area);
    bool pastReach(Point centre, Point out) const;
    template <class CentreAt, class CostAt, class TriedBefore>
    void alongRay(double first, double last, double step, Point out, CentreAt centreAt, CostAt costAt,
                  TriedBefore triedBefore);
    bool onCoarser(const Pass& pass, double further) const;
    bool onNearer(const Pass& pass, Point earlierStart, Point out, double further, Point centre) const;
    double inkUnder(const Rect& area);

    LabelPlacer& placer;
    LineIndex& lines;
    const std::vector<Rect>& taken;
    const FigureLabel& label;
    const Point at;  // its tick
    const Point way; // from the axis out to where it usually stands
    const Point half;
    const Rect home;
    const Rect ink;
    // The backing's margin, which a crowded number gives up at the last.
    double fromLines = 1;
    // Whether its figures keep a text's clearance from every line but its own axis and tick, and from every label;
    // a number finds such a place first where there is one.
    bool clearance = false;
    std::vector<std::size_t> ownAxes;
    std::vector<Rect> ownAxisBounds; // of each of its own axes, by half a pixel more
    std::optional<Rect> best;
    double bestCost = 1e9;
    bool bestKeepsClearance = false;
    // A number moved off its row keeps a little more than the least gap from the numbers round it.
    double room;
    // How far a search stands nearer its tick than the least that clears it, and what that costs.
    double nearer = 0;
    // The numbered ticks of its own axis near enough to its own that the number could read as theirs.
    std::vector<Point> ticksAlong;
    // Round the tick, and the labels there: all that a place inside it can cover.
    const Rect round;
    std::vector<std::size_t> takenRound, everyTaken;
    // Listed on the second run of the passes alone, for a number that found no clear place on the first.
    std::vector<Crowded> crowded;
    bool listingCrowded = false;
    // Whether the chart's spacing barred a place that would have been tried further without it.
    bool spacingMatters = false;
    // The strokes that crossed the places tried last, the latest first.
    std::array<const LineIndex::Stroke*, 4> recentCrossings{};
};

} // namespace mp
