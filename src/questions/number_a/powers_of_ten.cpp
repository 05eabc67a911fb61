/*
 * Draws eight whole numbers, places a decimal point in each and asks for its product or quotient
 * with a fixed power of ten, all under one instruction.
 */
#include "questions/number_a/powers_of_ten.h"

#include <utility>

namespace mp {

void PowersOfTen::askEight(Operation operation, Filter filter, std::array<int, 8> decimals)
{
    std::array<int, 8> numeracydecrounding;
    // Part numbers count from 1 and the array from 0, hence the - 1. Parts of one range are drawn
    // in one call, which keeps their numbers distinct.
    const auto drawForParts = [&](std::initializer_list<int> partNumbers, Range range) {
        const std::vector<int> drawn = distinctDraws(randomSource(), static_cast<int>(partNumbers.size()), range);
        for (std::size_t i = 0; i < drawn.size(); ++i)
            numeracydecrounding[std::data(partNumbers)[i] - 1] = drawn[i];
    };
    drawForParts({1, 5, 6}, {2, 9});
    drawForParts({2, 3, 7}, {11, 99});
    drawForParts({4, 8}, {111, 999});

    constexpr std::array powers{10, 10, 100, 100, 1000, 1000, 1000, 1000};
    // The stem is moved out of names before any part is asked, and names the sum inside each part
    // instead.
    const std::string promptStem = std::exchange(names.prompt, {});
    say(text("Work out:"));
    for (std::size_t i = 0; i < powers.size(); ++i) {
        // In part 2, a draw of 47 with one decimal place becomes 4.7, and dividing by 10 gives
        // 0.47.
        const double operand = numeracydecrounding[i] / std::pow(10, decimals[i]);
        const Node sum = maths(operation == Multiply ? "{} x {}" : "{} ÷ {}", operand, powers[i]);
        ask(maths("{} = {}", sum.named(promptStem + std::to_string(i + 1)), box(filter, 7)))
            .equals(operation == Multiply ? operand * powers[i] : operand / powers[i]);
    }
}

} // namespace mp
