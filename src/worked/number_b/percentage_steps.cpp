#include "worked/number_b/percentage_steps.h"

#include <fmt/format.h>

namespace mp {

Node restated(const Node& question)
{
    return highlighted(question.sized(18));
}

std::string changedPercentage(int change)
{
    return fmt::format("100% {} {}% = {}%", change < 0 ? '-' : '+', std::abs(change), 100 + change);
}

void addBuildingUp(Page& page, int percentage, int amount, const char* gap)
{
    const int tens = percentage / 10;
    const int fives = percentage % 10 / 5;
    const int ones = percentage % 5;
    const double tenth = amount / 10.0;
    const double result = percentage * amount / 100.0;
    const std::string tensOfPercent = tens > 0 ? fmt::format("{} x 10%    +    ", tens) : "";
    const std::string tensOfAmount = tens > 0 ? fmt::format("{} x {} + ", tens, numberText(tenth)) : "";

    page.step(text("Per cent means out of 100, so 10% is one tenth. {}",
                   workings(3, text("Use combinations of the following to make {}%:", percentage))),
              column({working(4, "10%  is  {} ÷ 10 = {}", amount, tenth),
                      working(5, "5%  is  10% ÷ 2  is  {}", tenth / 2),
                      working(6, "1%  is  10% ÷ 10  is  {}", tenth / 10)},
                     3))
        .step(text("Add up the pieces that make {}%: ${}{} x {} + {} x {}$.", percentage, tensOfAmount, fives,
                   tenth / 2, ones, tenth / 10),
              working(8, "{}{} x 5%    +{}{} x 1%    = {}", tensOfPercent, fives, gap, ones, result));
}

} // namespace mp
