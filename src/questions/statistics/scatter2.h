#pragma once

#include "questions/statistics/scatter_diagram.h"

namespace mp {

// The type of correlation that a scatter diagram shows, and which of two lines is its line of best fit.
class scatter2 : public ScatterDiagram
{
public:
    // The blue line rises along the trend's slope and the red one falls, over the same stretch.
    Chart withBothLines() const;
    // The words of the options, in their order.
    static constexpr const char* correlations[] = {"Positive", "Negative", "None"};
    static constexpr const char* lines[] = {"Blue", "Red"};

private:
    void setupquestion() override;
};

} // namespace mp
