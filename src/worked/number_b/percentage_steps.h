#pragma once

#include "worked/fraction_steps.h"

namespace mp {

// The question, set above the steps.
Node restated(const Node& question);

// 100% and a change that is negative for a decrease: 100% - 5% = 95%.
std::string changedPercentage(int change);

// The two steps that build a percentage of an amount out of 10%, 5% and 1%, such as 65% = 6 x 10% + 5%. The unit,
// such as "£", stands before every amount.
void addBuildingUp(Page& page, int percentage, int amount, std::string_view unit = {});

} // namespace mp
