#include "worked/number_b/percentage_steps.h"

#include <fmt/format.h>

namespace mp {
namespace {

// Some number of one of the pieces 10%, 5% and 1%, and what one of that piece is worth.
struct Share {
    int count;
    int percent;
    double worth;
};

// A count before what it counts, left out when it is 1: "6 × 10%", "5%". The sign is written out, since an x before
// "£" would read as a letter.
std::string times(int count, const std::string& what)
{
    return count == 1 ? what : fmt::format("{} × {}", count, what);
}

} // namespace

Node restated(const Node& question)
{
    return highlighted(question.sized(18));
}

std::string changedPercentage(int change)
{
    return fmt::format("100% {} {}% = {}%", change < 0 ? '-' : '+', std::abs(change), 100 + change);
}

void addBuildingUp(Page& page, int percentage, int amount, std::string_view unit)
{
    const double tenth = amount / 10.0;
    const auto money = [&](double value) { return std::string(unit) + numberText(value); };
    const double result = percentage * amount / 100.0;

    // The pieces that make the percentage, those that it does not use left out.
    std::vector<Share> shares;
    for (const Share share : {Share{percentage / 10, 10, tenth}, Share{percentage % 10 / 5, 5, tenth / 2},
                              Share{percentage % 5, 1, tenth / 10}})
        if (share.count > 0)
            shares.push_back(share);
    std::vector<std::string> percents, worths;
    for (const Share& share : shares) {
        percents.push_back(times(share.count, fmt::format("{}%", share.percent)));
        worths.push_back(times(share.count, money(share.worth)));
    }

    page.step(
        text("Per cent means out of 100, so 10% is one tenth. {}",
             workings(3, text("Use combinations of the following to make {}%:", percentage))),
        column(
            {working(4, "10% of {} is {} ÷ 10 = {}", money(amount), money(amount), money(tenth)),
             working(5, "5% is 10% ÷ 2, so 5% of {} is {} ÷ 2 = {}", money(amount), money(tenth), money(tenth / 2)),
             working(6, "1% is 10% ÷ 10, so 1% of {} is {} ÷ 10 = {}", money(amount), money(tenth), money(tenth / 10))},
            3));
    if (shares.size() == 1 && shares[0].count == 1)
        page.step(text("{}% is one of the pieces already.", percentage),
                  working(8, "{}% of {} = {}", percentage, money(amount), money(result)));
    else
        page.step(text("Make {}% out of the pieces, then add up what they are worth.", percentage),
                  working(8, "{}% = {}, so {} = {}", percentage, fmt::format("{}", fmt::join(percents, " + ")),
                          fmt::format("{}", fmt::join(worths, " + ")), money(result)));
}

} // namespace mp
