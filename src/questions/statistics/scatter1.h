#pragma once

#include "questions/statistics/scatter_diagram.h"

namespace mp {

// A height read off a scatter diagram of the weights and heights of ten people, at a weight of 8 stone.
class scatter1 : public ScatterDiagram
{
public:
    static constexpr double askedWeight = 8;

    // Where point 1 to 10 stands, as weight in stone and height in cm; or where the trend alone puts it.
    Point measurement(int number) const;
    Point trendMeasurement(int number) const;
    Chart weightsAndHeights() const;

private:
    void setupquestion() override;
};

} // namespace mp
