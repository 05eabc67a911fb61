#pragma once

#include "sheet/input.h"

namespace mp {

// What a slot holds when it is a card. The card is drawn over the sheet, since it can be dropped anywhere on it.
struct Card {
    Block face;
    std::function<void(Point by)> drag;
    std::function<void()> drop;
    double radius = 7; // of its corners: half its size for a disc
};

// From the top of one zone to the top of the next.
inline constexpr double zonePitch = 44;

// A column of cards, named cardName1 and so on, to drag into a column of as many zones, each with a label or none.
// Each zone is an input, named zoneName1 and so on, whose value is the number of its card, or "0".
// Pressing a card from the keyboard sends it to the first empty zone, or from its zone back home.
Node cardsAndZones(const std::string& cardName, std::vector<Node> faces, const std::string& zoneName,
                   std::vector<Node> zoneLabels);

// Stands level with the zones: a line for each of them.
Node besideZones(std::vector<Node> lines);

// A part of a drawing that a disc can be dropped in, in the drawing's pixels.
struct DropArea {
    std::string name;
    std::function<bool(Point)> holds;
    // Where discs sent there without a drag stand, in turn; the best first.
    std::vector<Point> spots;
};

inline constexpr double discRadius = 13; // a disc is still larger than the least size to click

// Discs that lie where they are dropped, anywhere on the sheet, over a drawing with areas to sort them into.
// Each disc is named discName1 and so on, and is an input for working whose value is the name of the area under its
// centre, or "" elsewhere; typing a name sends the disc there. They start at their homes, centres in the drawing's
// pixels. Pressing a disc from the keyboard sends it on to the next area, and after the last one home. Marking never
// reads them, so they can still be moved once it has locked the rest.
Node discsOver(Node drawing, std::vector<DropArea> areas, const std::string& discName, std::vector<Node> faces,
               std::vector<Point> homes);

} // namespace mp
