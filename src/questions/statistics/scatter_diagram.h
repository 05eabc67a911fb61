#pragma once

#include "questions/question_clip.h"
#include "sheet/coordinate_grid.h"

#include <array>

namespace mp {

// Ten points with a rising or falling trend, a little scatter about it, and the sixth point well off it.
class ScatterDiagram : public QuestionClip
{
public:
    static constexpr Range lowhighst1af{1, 2};
    static constexpr Range lowhighsr{10, 15};
    static constexpr Range lowhighsd{-10, 10};
    static constexpr int anomaly = 6;

    int scattertypeaf = 1;       // 1 rising, 2 falling
    int sr1af = 0;               // rising: how far the trend climbs from one point to the next
    int sr2af = 0;               // falling: how far it drops
    std::array<int, 10> sdaf{};  // rising: each point's scatter about the trend
    std::array<int, 10> sdraf{}; // falling: the same

    // How far down point 1 to 10 stands, from 0 at the top of the drawn band to 160 at its foot; or where the trend
    // alone puts it, without its scatter and the outlier's offset.
    double depth(int number) const;
    double trendDepth(int number) const;
    // Where point 1 to 10 stands, as temperature and number of drinks sold.
    Point value(int number) const;
    Point trendValue(int number) const;
    // The temperature and the number of drinks, with the points drawn on it unless they are to be options.
    Chart diagram(bool withPoints = true, double width = 440) const;

protected:
    void drawDiagram();
};

} // namespace mp
