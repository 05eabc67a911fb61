#pragma once

#include "sheet/block.h"

namespace mp {

// Text as wide as its count of characters times a width, so that what a test lays out never hangs on the fonts
// installed.
struct EvenMetrics : Metrics {
    explicit EvenMetrics(double perCharacter = 10) : perCharacter(perCharacter) {}
    double width(std::string_view text, const Font&) const override
    {
        return perCharacter * static_cast<double>(text.size());
    }
    double perCharacter;
};

} // namespace mp
