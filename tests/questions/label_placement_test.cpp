#include "questions/registry.h"
#include "sheet/even_metrics.h"
#include "sweep/sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>

namespace mp {
namespace {

// The faults of the rules that a label keeps to (sheet/label_rules.h), in the sweep's words.
constexpr std::array<const char*, 4> everyRule{"angle's label", "arrow to the label", "lies on the border",
                                               "nearer than the chart's neighbouring numbers"};

std::vector<std::string> labelFaults(const QuestionSource& source, std::span<const char* const> rules = everyRule)
{
    std::vector<std::string> found;
    for (const std::string& fault : layoutFaults(source, FigureWidths()))
        if (std::ranges::any_of(rules, [&](const char* rule) { return fault.find(rule) != std::string::npos; }))
            found.push_back(fault);
    return found;
}

} // namespace

// Where the kit once placed them: an angle's label in a semicircle beside the centre O, far from its own arc; the
// root labelling a radius with its arrow across the y-axis; a gradient's rise beside an axis number as if in one
// row, and its run beside the 0 that stands out clear of the point on the crossing; a number added to an axis beside
// the next; a line's key on the border of the chart; and a number moved off its axis among the numbers of the other.
TEST(LabelPlacement, EveryLabelReadsAsItsOwn)
{
    const std::pair<const char*, std::vector<std::uint64_t>> seeded[] = {
        {"circletheorem", {101, 108, 110, 112, 114, 116, 117, 118, 119, 120}},
        {"ratio15", {31415, 71}},
        {"areaundergraph", {8675, 30103}},
        {"scatter2", {1, 2, 3}},
        {"graphtransformations1", {1, 2, 3}},
    };
    for (const auto& [key, seeds] : seeded)
        for (const std::uint64_t seed : seeds)
            for (const std::string& fault : labelFaults(seededQuestion(key, seed)))
                ADD_FAILURE() << key << " at seed " << seed << ": " << fault;
    // The spacing of this chart's labels, which these widths only roughly give, the sweep reads in the fonts.
    constexpr std::array<const char*, 1> arrows{"arrow to the label"};
    for (int a = 2; a <= 7; ++a)
        for (const std::string& fault : labelFaults(
                 [a] {
                     RandomSource random(1, {a, 4});
                     return createQuestion("straightline5", random);
                 },
                 arrows))
            ADD_FAILURE() << "straightline5 with a = " << a << ": " << fault;
}

} // namespace mp
