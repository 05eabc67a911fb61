#pragma once

#include "sheet/figure_label.h"
#include "sheet/label_rules.h"
#include "sheet/line_index.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mp {

// Places a figure's labels round the lines already drawn in its block, each kind by its own rule, and adds them to
// the block with what the sweep holds them to. It keeps what every placement shares: the places that labels have
// taken, the index of the lines that no label may cross, and the ticks of the axes.
class LabelPlacer
{
public:
    static constexpr int labelSize = 16;
    static constexpr double labelClearance = textClearance;
    // Between separate labels, so that two never read as one.
    static constexpr double gapFromLabels = 2.5;
    // From the border of squared paper, which is a ruled line and no more, so that a label by a point at the edge
    // stays on the paper.
    static constexpr double clearOfBorders = 1.5;

    // Draws the arrow of a pointed label into the block, from its tail to its tip.
    using DrawArrow = std::function<void(Point tail, Point tip)>;

    LabelPlacer(Block& block, const std::vector<FigureLabel>& labels, const Setting& setting, DrawArrow drawArrow);
    // Places every label, once, the most constrained first, and returns the points that the labels and their arrows
    // cover, which the figure's bounds must hold.
    std::vector<Point> placeAll();

    // The box of that half size centred on the point.
    static Rect centredOn(Point centre, Point half)
    {
        return Rect{centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
    }
    // How far along its way a label must stand to leave its anchor itself clear.
    static double standOff(const FigureLabel& label, Point at, Point way, Point half);
    // Whether the area, grown by the margins given, crosses no line and no label placed so far, nor comes within
    // the gap that a label placed keeps from those after it.
    bool isClear(const Rect& area, double fromLines = 0, double fromLabels = 0);
    // Whether the label being placed is clear with its box there: its box and the tails of its letters below it, of
    // every line by the clearance, of every other label by the gap that it keeps there (`roomFor`), and of the border
    // of squared paper.
    bool isClearForALabel(const Rect& area);
    // What the label being placed covers with its box there: the box, and the ink of its letters where they hang
    // below it, as the tail of a y does.
    Rect coveredFrom(const Rect& area) const;
    // What the letters of the label being placed cover with its box there.
    Rect inkFrom(const Rect& area) const;
    // The shapes of the axis and tick that pass through an axis number's tick, which it names and may stand by.
    std::vector<std::size_t> axesThrough(Point tick) const;
    // The gap from other labels that a label keeps at that place, at least the one given: on squared paper, the gap
    // of the axis's neighbouring numbers (`textSpacing`), while the placer keeps those gaps.
    double roomFor(const Rect& area, double least) const;
    // The gap of the axis's neighbouring numbers that a number moved off its place or added to the axis keeps, as a
    // label on the paper does; nothing while the placer keeps no such gaps. An axis number's search asks this of
    // every place it tries, and the next of every label near each, so both are defined here, to be inlined.
    double spacingOff(const Rect& area, const FigureLabel& number) const
    {
        if (!spacing)
            return 0.0;
        const bool atHome = !number.added && standsAtHome({number.anchor, number.way, area});
        return atHome ? 0.0 : chartSpacing + 1;
    }
    // The gap that the label placed at that index keeps from those placed after it.
    double keptBy(std::size_t place) const { return spacing && place < keeps.size() ? keeps[place] : 0.0; }
    // Whether the place is held for an axis number not yet placed, which will go round whatever stands there.
    bool awaitsItsNumber(std::size_t place) const { return place < awaiting.size() && awaiting[place]; }
    // Where no place keeps those gaps, a label takes one that keeps only the least gap, as before them.
    void keepSpacing(bool keep) { spacing = keep; }
    bool keepsSpacing() const { return spacing; }

    LineIndex& lines() { return lineIndex; }
    const std::vector<Shape>& shapes() const { return block.shapes; }
    const std::vector<Rect>& taken() const { return places; }
    // The ticks of the axes that have numbers.
    const std::vector<Point>& ticks() const { return numberedTicks; }

private:
    // A label's text laid out, the half size of the box that it keeps clear, and its letters' ink from the box's
    // corner.
    struct Laid {
        Block content;
        double slack = 0;
        Point half;
        Rect ink;
    };
    // Where a label stands: out from the point the way given, by the distance.
    struct Spot {
        Point at;
        Point way;
        double distance = 0;
    };

    void reserveFixedPlaces();
    std::vector<std::size_t> placingOrder() const;
    void place(std::size_t index);
    // What keeps a label from the area, in words.
    std::string inTheWay(const Rect& area);

    // The rules of each kind of label, which give its place, or none for one left out.
    Spot placeByItsTick(std::size_t index, Point half);
    std::optional<Spot> pinBesideItsAnchor(const FigureLabel& label, Point half);
    Spot placeWithArrowToItsPoint(const FigureLabel& label, Point half);
    Spot placeNearestItsArc(const FigureLabel& label, Point half);
    Spot placeOutAlongItsWay(const FigureLabel& label, Point half);

    // The corners of the lines, found once an angle's label needs them, and the points marked with a dot.
    const std::vector<Corner>& corners();
    const std::vector<Point>& markedPoints();
    // Calls the placing with the gaps of the axis's numbers kept, and where it finds no place, again without them.
    template <class Placing>
    auto spacedOrNot(Placing placing);

    Block& block;
    const std::vector<FigureLabel>& labels;
    DrawArrow drawArrow;
    std::vector<Laid> laidOut;
    std::vector<Rect> places;
    std::vector<std::string> placedTexts; // the text of each label placed
    const Laid* placing = nullptr;        // the label being placed
    // The index in the places of each label whose place is held for it before it is placed, or `unreserved`.
    static constexpr auto unreserved = static_cast<std::size_t>(-1);
    std::vector<std::size_t> reserved;
    std::vector<bool> awaiting; // by place: held for an axis number not yet placed
    std::vector<Point> numberedTicks;
    // A line is as wide as its pen, and a region's edge is seen whether or not it has one. Each place is tested
    // only against the lines near it.
    LineIndex lineIndex;
    std::optional<std::vector<Corner>> foundCorners;
    std::vector<Point> marked;
    std::vector<Point> extent;
    // The gap that each place keeps from the labels placed after it, beyond what they keep from it: on squared
    // paper, the chart's text spacing, so that no label reads as one with an axis number or another label.
    std::vector<double> keeps;
    double chartSpacing = leastTextGap;
    bool spacing = true;
    SquaredPaper paper;
};

} // namespace mp
