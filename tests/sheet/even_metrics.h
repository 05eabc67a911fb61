#pragma once

#include "sheet/block.h"

#include <algorithm>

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

// Every character as wide as most of the fonts' figures, three fifths of its size, and a space half that, so that a
// chart's numbers and labels stand about as close as they do on screen.
struct FigureWidths : Metrics {
    double width(std::string_view text, const Font& font) const override
    {
        // A character is one byte that does not continue another.
        const auto characters = std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; });
        const auto spaces = std::ranges::count(text, ' ');
        return 0.6 * font.size * (static_cast<double>(characters) - 0.5 * static_cast<double>(spaces));
    }
};

} // namespace mp
