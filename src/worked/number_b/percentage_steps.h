#pragma once

#include "worked/number_b/fraction_steps.h"

namespace mp {

// The question, set above the steps.
Node restated(const Node& question);

// 100% and a change that is negative for a decrease: 100% - 5% = 95%.
std::string changedPercentage(int change);

// The two steps that build a percentage of an amount out of 10%, 5% and 1%. The gap follows the last plus sign.
void addBuildingUp(Page& page, int percentage, int amount, const char* gap = "    ");

} // namespace mp
