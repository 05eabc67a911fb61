#pragma once

#include "sheet/node.h"

#include <array>
#include <vector>

namespace mp {

// The regions of a two-set Venn diagram. A disc dropped in one has the region's name as its value.
enum class VennRegion { LeftOnly, Both, RightOnly, Neither };

inline constexpr std::array<const char*, 4> vennRegionNames{"left", "both", "right", "neither"};

// Two labelled circles in a rectangle, with a number, a box, a list or nothing in each region.
// Whatever a region holds is centred on one point of it, so a box stands exactly where the diagram puts it.
struct VennDiagram {
    Node leftSet;
    Node rightSet;
    std::array<Node, 4> regions; // by VennRegion
    // Or several things in a region, such as numbers sorted into it, set out in rows that follow its shape.
    std::array<std::vector<Node>, 4> listed;
    std::vector<VennRegion> shaded; // the regions that a step is about

    operator Node() const;

    // With discs, named discName1 and so on, that start in a row above the rectangle and can be dragged into its
    // regions and out again. Each is an input for working whose value is the name of its region, or "" outside it.
    Node withDiscs(const std::string& discName, std::vector<Node> faces) const;
};

} // namespace mp
