/*
 * Draws one number from each range in turn and writes the seven as text.
 */
#include "questions/statistics/seven_values.h"

#include "sheet/text.h"

#include <fmt/format.h>

namespace mp {

SevenValues SevenValues::draw(RandomSource& random)
{
    SevenValues drawn;
    for (std::size_t place = 0; place < ranges.size(); ++place)
        drawn.values[place] = random.randomInRange(ranges[place]);
    return drawn;
}

Node SevenValues::shuffled() const
{
    // Places count from 0: 3, 5, 7, 10, 15, 20, 24 is listed as 7, 15, 5, 20, 10, 3, 24.
    constexpr std::size_t order[] = {2, 4, 1, 5, 3, 0, 6};
    std::vector<int> listed;
    for (const std::size_t place : order)
        listed.push_back(values[place]);
    return text("{}", fmt::format("{}", fmt::join(listed, "  ,  ")));
}

Node SevenValues::inOrder() const
{
    return text("{}", fmt::format("{}", fmt::join(values, ", ")));
}

} // namespace mp
