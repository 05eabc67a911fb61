#pragma once

#include "sheet/input.h"

namespace mp {

// What a slot holds when it is a card. The card is drawn over the sheet, since it can be dropped anywhere on it.
struct Card {
    Block face;
    std::function<void(Point by)> drag;
    std::function<void()> drop;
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

} // namespace mp
