#pragma once

#include "maths/exact.h"
#include "questions/statistics/grouped_classes.h"
#include "sheet/coordinate_grid.h"

namespace mp {

// A grouped frequency table of the heights of 15 or 20 buildings in four classes, every class holding at least one.
struct BuildingHeights {
    static constexpr std::array<Range, 3> lowhighfrequency{{{2, 5}, {3, 5}, {3, 4}}};
    static constexpr Range lowhightotal{0, 1}; // 15 or 20 buildings

    GroupedClasses classes;
    std::array<int, 4> frequency{}; // the last is what the total leaves
    int total = 15;

    // The bounds, then the first three frequencies, then the total.
    static BuildingHeights draw(RandomSource& random);
    // Of classes 1 to k; 0 for none.
    int cumulative(int k) const;
    // The cumulative frequency graph through (bound k, cumulative k), with the axes and the points marked.
    Chart graph(double width = 360, double height = 280) const;
    // The class and frequency of each class; with the cumulative frequencies, each from the lowest bound, too.
    Node table(bool cumulativeToo = false) const;

    // The height below which that many buildings stand, read off the graph within its class.
    Exact heightAt(Exact position) const;
    // The buildings at or below that height, read off the graph within its class.
    Exact countUpTo(int height) const;
};

} // namespace mp
